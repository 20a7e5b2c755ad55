# Each command installs the Debian packages it needs when any is missing:
# its set of scripts/install-deps.sh.
# make run: build and start the game.
# make test: build the game, its web page, the Windows and portable games,
# run every test.
# make check: build the game, run its unit, soak, sound and X11 end-to-end
# tests (the everyday run).
# make package: install what is missing, build the Debian package into
#   $(BUILD)/package.
# make web: the game as one self-contained web page, WEB_BUILD/glintfall.html,
#   and the folder for hosting it, WEB_BUILD/site.
# make windows: the game for Windows, WINDOWS_BUILD/glintfall.exe, and its zip.
# make portable: the game for any Linux desktop, its libraries built in,
#   PORTABLE_BUILD/glintfall, and its .tar.gz.
# make dist: every artefact of a release of the commit checked out, with
#   NEWS and SHA256SUMS, in DIST/glintfall-VERSION.
BUILD ?= build
WEB_BUILD ?= build-web
WINDOWS_BUILD ?= build-windows
PORTABLE_BUILD ?= build-portable
DIST ?= dist
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test check package sanitize bench assets format clean web \
	windows portable dist web-page dist-committed

all: build

# The sets the build folder's configuration installs: what make build and
# make check need, widened by the commands that run more from it.
DEPS_SETS = check
test: DEPS_SETS = tests
bench: DEPS_SETS = bench
INSTALL_DEPS = ./scripts/install-deps.sh

# Everything any command here needs.
deps:
	@$(INSTALL_DEPS) tests bench

configure:
	@$(INSTALL_DEPS) $(DEPS_SETS)
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(WEB_PAGE_FLAG) $(WINDOWS_FLAG) \
		$(PORTABLE_FLAGS) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The game alone, as players get it: configured in a folder of its own
# without the tests, the benchmarks and the tools, so that nothing the tests
# switch on is built into it.
PLAY_BUILD ?= build-play

run:
	@$(INSTALL_DEPS) game
	cmake -S . -B $(PLAY_BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DGLINTFALL_TESTS=OFF \
		-DGLINTFALL_BENCH=OFF -DGLINTFALL_TOOLS=OFF $(CMAKE_FLAGS)
	cmake --build $(PLAY_BUILD) -j $(JOBS) --target glintfall
	./$(PLAY_BUILD)/desktop/glintfall

test: build web windows portable
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The tests that need no browser, Wine, package, release or Wayland.
CHECK_EXCLUDED = ^(web|windows|package|dist|wayland)$$

check: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE '$(CHECK_EXCLUDED)'

package:
	@$(INSTALL_DEPS) package
	./scripts/build-package.sh $(BUILD) $(JOBS)

sanitize:
	@$(INSTALL_DEPS) check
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
# installed exactly as package-lock.json pins it (a release needs the page
# alone: web-page).
EMSCRIPTEN_ENV = NODE_PATH=/usr/share/nodejs
WEB_PAGE_FLAG = -DGLINTFALL_WEB_PAGE=$(abspath $(WEB_BUILD))/glintfall.html

web: web-page tests/web/node_modules/.package-lock.json

web-page:
	@$(INSTALL_DEPS) web
	$(EMSCRIPTEN_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_CROSSCOMPILING_EMULATOR="node;--no-experimental-fetch" $(CMAKE_FLAGS)
	$(EMSCRIPTEN_ENV) cmake --build $(WEB_BUILD) -j $(JOBS) --target glintfall_page glintfall_site

tests/web/node_modules/.package-lock.json: tests/web/package-lock.json
	@$(INSTALL_DEPS) web
	cd tests/web && npm ci --no-audit --no-fund

# The Windows game: the same sources cross-compiled with Debian's MinGW-w64,
# linked with SDL2 and Dear ImGui built from Debian's source packages (once:
# the script leaves finished libraries alone, and keeps them in a cache that
# other clones and build folders take them from).
WINDOWS_FLAG = -DGLINTFALL_WINDOWS_BUILD=$(abspath $(WINDOWS_BUILD))
WINDOWS_DEPS ?= $(WINDOWS_BUILD)/deps

windows:
	@$(INSTALL_DEPS) windows
	./scripts/build-static-deps.sh windows $(WINDOWS_DEPS) $(JOBS)
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_BUILD_TYPE=Release \
		-DCMAKE_TOOLCHAIN_FILE=packaging/windows/mingw-w64-toolchain.cmake \
		-DGLINTFALL_STATIC_DEPS=$(abspath $(WINDOWS_DEPS))/prefix $(CMAKE_FLAGS)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# The portable Linux game: the same sources linked with SDL2 and Dear ImGui
# built from Debian's source packages, as for Windows. Its tests run it in
# a minimal Debian system kept in DEBIAN_ROOT.
PORTABLE_DEPS ?= $(PORTABLE_BUILD)/deps
DEBIAN_ROOT ?= $(PORTABLE_BUILD)/debian-12-root
PORTABLE_FLAGS = -DGLINTFALL_PORTABLE_BUILD=$(abspath $(PORTABLE_BUILD)) \
	-DGLINTFALL_DEBIAN_ROOT=$(abspath $(DEBIAN_ROOT))

portable:
	@$(INSTALL_DEPS) portable
	./scripts/build-static-deps.sh linux $(PORTABLE_DEPS) $(JOBS)
	cmake -S . -B $(PORTABLE_BUILD) -DCMAKE_BUILD_TYPE=Release -DGLINTFALL_PORTABLE=ON \
		-DGLINTFALL_STATIC_DEPS=$(abspath $(PORTABLE_DEPS))/prefix $(CMAKE_FLAGS)
	cmake --build $(PORTABLE_BUILD) -j $(JOBS)

# A release: the four games built as above and packed, with its time the
# commit's, so that two releases of one commit are the same, byte for byte.
dist: export SOURCE_DATE_EPOCH = $(shell git log -1 --format=%ct)
dist: dist-committed web-page windows portable
	./scripts/make-dist.sh $(DIST) $(BUILD) $(WEB_BUILD) $(WINDOWS_BUILD) $(PORTABLE_BUILD) $(JOBS)

# Checked before anything is built for the release, and again at its end.
dist-committed:
	@$(INSTALL_DEPS) dist
	@./scripts/make-dist.sh --committed

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(PLAY_BUILD) $(WEB_BUILD) $(WINDOWS_BUILD) $(PORTABLE_BUILD) $(DIST)
