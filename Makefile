# Thin wrapper around CMake for the quick-start commands.
BUILD ?= build
JOBS ?= $(shell nproc)
# The folder the programs run in: saved games and positions stay here across
# make clean and new build folders. The data files are found beside the
# programs.
GAMES ?= games

.PHONY: all build run run-endgamebase test clean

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
	rm -rf $(BUILD)
