# The two entry points: `make run` builds and runs the showcase, `make test` builds the dev preset and runs every test.
JOBS ?= $(shell nproc)
SHOWCASE ?= examples/showcase
PLAYER_ARGS ?=

.PHONY: run test deps build-release build-dev bench clean

deps:
	@tools/install-deps

build/release/build.ninja: | deps
	cmake --preset release

build/dev/build.ninja: | deps
	cmake --preset dev

build-release: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)

build-dev: deps build/dev/build.ninja
	cmake --build build/dev -j $(JOBS)

run: build-release
	tools/run-showcase build/release/player/qvplayer $(SHOWCASE) $(PLAYER_ARGS)

test: build-dev
	ctest --test-dir build/dev --output-on-failure -j $(JOBS)

bench: build-release
	tools/bench build/release

clean:
	rm -rf build
