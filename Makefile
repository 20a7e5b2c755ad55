# make run: install what is missing, build, start the game.
# make test: install what is missing, build the game and its web page, run
# every test.
# make package: install what is missing, build the Debian package into
#   $(BUILD)/package.
# make web: the game as one self-contained web page, WEB_BUILD/glintfall.html.
BUILD ?= build
WEB_BUILD ?= build-web
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test package sanitize bench assets format clean web

all: build

deps:
	@./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(WEB_PAGE_FLAG) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game alone: no tests, no benchmarks.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target glintfall
	./$(BUILD)/desktop/glintfall

test: build web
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

# The web page: the same sources configured with Emscripten (Debian's, which
# finds its JavaScript modules through NODE_PATH), and the page's test driver
# installed exactly as package-lock.json pins it.
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs
WEB_PAGE_FLAG = -DGLINTFALL_WEB_PAGE=$(abspath $(WEB_BUILD))/glintfall.html

web: deps tests/web/node_modules/.package-lock.json
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_CROSSCOMPILING_EMULATOR="node;--no-experimental-fetch" $(CMAKE_FLAGS)
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target glintfall_page

tests/web/node_modules/.package-lock.json: tests/web/package-lock.json | deps
	cd tests/web && npm ci --no-audit --no-fund

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(WEB_BUILD)
