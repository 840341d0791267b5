// The page's icons from the program's own pictures: the white knight on a
// dark square of pset.dat, in the colours of the program's VGA palette,
// enlarged pixel for pixel onto a square PNG of each size.
// Usage: node make_icons.mjs <pset.dat> <vga_palette.h> <out folder> <size>...
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { deflateSync } from "node:zlib";

const Usage = "usage: node make_icons.mjs <pset.dat> <vga_palette.h> <out folder> <size>...";
const [psetPath, palettePath, outFolder, ...sizes] = process.argv.slice(2);
if (!psetPath || psetPath.startsWith("-") || !palettePath || !outFolder || sizes.length === 0) {
  console.error(Usage);
  process.exit(2);
}

// Image 2k + 1 of pset.dat, drawn as stored, is a white piece of kind k on a
// dark square; the knight is kind 2.
const ImageBytes = 1012;
const Knight = 2 * 2 + 1;
// The dark square's colour, which fills the rows the square lacks.
const Background = 8;

// The colour number of every pixel of a stored image: rows, bytes per plane
// row, the mask of the pixels of a row's last byte, then planes 3, 2, 1 and 0.
function decode(image) {
  const rows = image[0] | (image[1] << 8);
  const bytesPerRow = image[2];
  let lastPixels = 0;
  for (let bit = 0; bit < 8; ++bit) if (image[3] & (0x80 >> bit)) lastPixels = bit + 1;
  const width = 8 * (bytesPerRow - 1) + lastPixels;
  const pixels = new Uint8Array(width * rows);
  for (let plane = 0; plane < 4; ++plane) {
    const start = 4 + plane * rows * bytesPerRow;
    for (let y = 0; y < rows; ++y) {
      for (let x = 0; x < width; ++x) {
        if (image[start + y * bytesPerRow + (x >> 3)] & (0x80 >> (x & 7))) pixels[y * width + x] |= 1 << (3 - plane);
      }
    }
  }
  return { width, rows, pixels };
}

// The 16 colours, read from the program's palette table.
function palette(header) {
  const colours = [...header.matchAll(/\{\s*0x([0-9a-f]{2}),\s*0x([0-9a-f]{2}),\s*0x([0-9a-f]{2})\s*\}/gi)];
  if (colours.length !== 16) throw new Error(`${palettePath}: ${colours.length} colours instead of 16`);
  return Buffer.from(colours.flatMap((match) => match.slice(1, 4).map((hex) => parseInt(hex, 16))));
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, "latin1"), data]);
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

// An indexed-colour PNG of size x size: the image enlarged by the largest
// whole factor that fits, centred on the background colour.
function png(image, colours, size) {
  const factor = Math.floor(size / Math.max(image.width, image.rows));
  const left = Math.floor((size - factor * image.width) / 2);
  const top = Math.floor((size - factor * image.rows) / 2);
  const rows = Buffer.alloc(size * (size + 1), Background);
  for (let y = 0; y < size; ++y) {
    rows[y * (size + 1)] = 0;
    const sy = Math.floor((y - top) / factor);
    if (y < top || sy >= image.rows) continue;
    for (let x = left; x < left + factor * image.width; ++x) {
      rows[y * (size + 1) + 1 + x] = image.pixels[sy * image.width + Math.floor((x - left) / factor)];
    }
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 3, 0, 0, 0], 8);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("PLTE", colours),
    chunk("IDAT", deflateSync(rows, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

try {
  const pictures = readFileSync(psetPath);
  const image = decode(pictures.subarray(ImageBytes * Knight, ImageBytes * (Knight + 1)));
  const colours = palette(readFileSync(palettePath, "utf8"));
  for (const size of sizes.map(Number)) {
    if (!Number.isInteger(size) || size < 48) throw new Error(`${size}: no icon size (48 or more)`);
    writeFileSync(path.join(outFolder, `icon-${size}.png`), png(image, colours, size));
  }
} catch (error) {
  console.error(`make_icons.mjs: ${error.message}`);
  process.exit(1);
}
