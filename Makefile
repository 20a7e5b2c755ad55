# make run: install what is missing, build, start the game.
# make test: install what is missing, build, run every test.
# make package: install what is missing, build the Debian package into
#   $(BUILD)/package.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test package sanitize bench assets format clean

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game alone: no tests, no benchmarks.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target glintfall
	./$(BUILD)/app/glintfall

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: deps
	./scripts/build-package.sh $(BUILD) $(JOBS)

sanitize: deps
	cmake -S . -B $(BUILD)-asan -DCMAKE_BUILD_TYPE=Debug -DGLINTFALL_SANITIZE=ON -DGLINTFALL_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD)-asan -j $(JOBS)
	cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS)

bench: build
	./scripts/run-benchmarks.sh $(BUILD)

assets: build
	cmake --build $(BUILD) --target generate-assets

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(BUILD)-asan
