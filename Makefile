# Thin wrapper around CMake for the quick-start commands.
BUILD ?= build
JOBS ?= $(shell nproc)
# The folder the programs run in: saved games and positions stay here across
# make clean and new build folders. The data files are found beside the
# programs.
GAMES ?= games

.PHONY: all build run run-endgamebase test clean web serve web-test web-bench

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	mkdir -p $(GAMES) && cd $(GAMES) && $(abspath $(BUILD))/bin/chess

run-endgamebase: build
	mkdir -p $(GAMES) && cd $(GAMES) && $(abspath $(BUILD))/bin/endgamebase

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(WEB_BUILD)

# The page (web/): emscripten builds chess and endgamebase for WebAssembly;
# the data files come from the native build. NODE_PATH lets emscripten's
# helpers find Debian's node modules (acorn).
WEB_BUILD ?= build-web
NODE_MODULES ?= $(or $(patsubst %/acorn/package.json,%,$(shell dpkg -L node-acorn 2>/dev/null | grep '/acorn/package.json$$')),/usr/share/nodejs)
CHROMIUM ?= /usr/bin/chromium
PORT ?= 8000

web:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS) --target chess_pictures endgame_tables
	cd web && { [ node_modules/.package-lock.json -nt package-lock.json ] || npm ci --no-audit --no-fund; }
	NODE_PATH=$(NODE_MODULES) emcmake cmake -S web -B $(WEB_BUILD)/cmake -DCMAKE_BUILD_TYPE=Release \
	  -DWEB_DATA_DIR=$(abspath $(BUILD))/bin -DWEB_OUT_DIR=$(abspath $(WEB_BUILD))
	NODE_PATH=$(NODE_MODULES) cmake --build $(WEB_BUILD)/cmake -j $(JOBS)

serve: web
	python3 web/serve.py --port $(PORT) $(WEB_BUILD)

# The page in headless chromium against the headless device, and the search
# speed in the page beside the native one.
web-test: web
	cmake --build $(BUILD) -j $(JOBS) --target window_reference
	node web/test/browser_test.mjs $(WEB_BUILD) $(BUILD)/bin/window_reference $(CHROMIUM)

web-bench: web
	cmake --build $(BUILD) -j $(JOBS) --target search_bench
	node web/test/bench.mjs $(WEB_BUILD) $(BUILD)/bin/search_bench $(CHROMIUM)
