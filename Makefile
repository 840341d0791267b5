# Thin wrapper around CMake for the quick-start commands.
BUILD ?= build
JOBS ?= $(shell nproc)
# The folder the programs run in: saved games and positions stay here across
# make clean and new build folders. The data files are found beside the
# programs.
GAMES ?= games
# The build lines without make's "Entering/Leaving directory" for every
# folder of the CMake build.
MAKEFLAGS += --no-print-directory

.PHONY: all configure build run run-endgamebase test clean web serve web-test web-bench

all: build

# What is missing is said with the one command that installs it.
configure:
	@command -v cmake >/dev/null || { echo "CMake not found; to install it: sudo apt-get install cmake" >&2; exit 1; }
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Each program with only the data files it reads, none of the tests.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target chess
	mkdir -p $(GAMES) && cd $(GAMES) && $(abspath $(BUILD))/bin/chess

run-endgamebase: configure
	cmake --build $(BUILD) -j $(JOBS) --target endgamebase
	mkdir -p $(GAMES) && cd $(GAMES) && $(abspath $(BUILD))/bin/endgamebase

# Everything, then the tests; without GoogleTest the programs are built and
# the line that installs it ends the target.
test: build
	@if [ -f $(BUILD)/tests-missing.txt ]; then cat $(BUILD)/tests-missing.txt >&2; exit 1; fi
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(WEB_BUILD)

# The page (web/): the same build configured with emscripten makes chess and
# endgamebase for WebAssembly and writes the page to $(WEB_BUILD)/site; the
# data files come from the native build. NODE_PATH lets emscripten's helpers
# find Debian's node modules (acorn).
WEB_BUILD ?= build-web
WEB_SITE = $(WEB_BUILD)/site
NODE_MODULES ?= $(or $(patsubst %/acorn/package.json,%,$(shell dpkg -L node-acorn 2>/dev/null | grep '/acorn/package.json$$')),/usr/share/nodejs)
CHROMIUM ?= /usr/bin/chromium
PORT ?= 8000

web: configure
	cmake --build $(BUILD) -j $(JOBS) --target chess_pictures endgame_tables
	cd web && { [ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund; }
	NODE_PATH=$(NODE_MODULES) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DWEB_DATA_DIR=$(abspath $(BUILD))/bin
	NODE_PATH=$(NODE_MODULES) cmake --build $(WEB_BUILD) -j $(JOBS)

serve: web
	python3 web/serve.py --port $(PORT) $(WEB_SITE)

# The page in headless chromium against the headless device, and the search
# speed in the page beside the native one.
web-test: web
	cmake --build $(BUILD) -j $(JOBS) --target window_reference
	node web/test/browser_test.mjs $(WEB_SITE) $(BUILD)/bin/window_reference $(CHROMIUM)

web-bench: web
	cmake --build $(BUILD) -j $(JOBS) --target search_bench
	node web/test/bench.mjs $(WEB_SITE) $(BUILD)/bin/search_bench $(CHROMIUM)
