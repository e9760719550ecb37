# Thin wrapper over CMake. `make run` and `make test` install whatever Debian
# packages are missing, configure, build, and then run the program or the tests.

BUILD      ?= build
SAN_BUILD  ?= build-san
BENCH_BUILD ?= build-bench
WEB_BUILD  ?= build-web
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
# ON in the CI builds (.ci/run): the project's warnings stop the build.
WERROR     ?= OFF
WEB_CMAKE_ARGS = -DDIATHLASI_WERROR=$(WERROR)
PREFIX     ?= /usr/local
DESTDIR    ?=
CLANG_FORMAT ?= clang-format

.PHONY: all deps configure build run test test-sanitize bench web install package format format-check clean

all: build

deps:
	@sh scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DDIATHLASI_WERROR=$(WERROR) $(CMAKE_ARGS)

configure: $(BUILD)/build.ninja

build: deps configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/diathlasi

# The page's tests (in ctest) build the page themselves and need the desktop
# program to compare with.
test: build web
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The lesson in a browser: one HTML file with the core compiled to WebAssembly
# inside it, built by CMake with Debian's emscripten (the preset "web" in
# CMakePresets.json, configured once in $(WEB_BUILD)).
web: | deps
	@test -f $(WEB_BUILD)/build.ninja || cmake --preset web -B $(WEB_BUILD) $(WEB_CMAKE_ARGS)
	NODE_PATH=/usr/share/nodejs cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "$(WEB_BUILD)/diathlasi.html: $$(wc -c < $(WEB_BUILD)/diathlasi.html) bytes"

# The same tests, built and run under AddressSanitizer and UndefinedBehaviorSanitizer.
# tests/lsan.supp passes over the one buffer the D-Bus library never frees
# (Qt opens D-Bus on a desktop); any other leak fails.
LSAN_SUPPRESSIONS = $(CURDIR)/tests/lsan.supp
test-sanitize: deps
	@test -f $(SAN_BUILD)/build.ninja || cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDIATHLASI_SANITIZE=ON -DDIATHLASI_WERROR=$(WERROR)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(LSAN_SUPPRESSIONS) \
		UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# `make install PREFIX=/usr DESTDIR=/tmp/stage` stages an install; plain
# `make install` puts the program under /usr/local.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# A Debian package in $(BUILD)/ (dpkg-shlibdeps, from dpkg-dev, finds the library dependencies).
package: build
	@command -v dpkg-shlibdeps >/dev/null || { echo "make package needs dpkg-shlibdeps: apt-get install dpkg-dev" >&2; exit 1; }
	cd $(BUILD) && cpack -G DEB

bench: deps
	@test -f $(BENCH_BUILD)/build.ninja || cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DDIATHLASI_BENCH=ON -DDIATHLASI_TESTS=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	cmake --build $(BENCH_BUILD) --target run_benchmarks
	$(MAKE) web
	node bench/page_bench.mjs $(WEB_BUILD)/diathlasi.html

# Every C++ file under src/, tests/, bench/ and web/, in the style of
# .clang-format; the page's JavaScript through ESLint (web/.eslintrc.json).
FORMAT_FILES = $(shell find src tests bench web -path web/tests/node_modules -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort)
ESLINT ?= eslint
# Debian's ESLint finds its modules under /usr/share/nodejs; its default
# report needs a module it does not bring, the one-line report does not.
LINT_JS = NODE_PATH=/usr/share/nodejs $(ESLINT) --format unix --ignore-pattern node_modules/ --ext .js,.mjs web/app web/tests

format: deps
	$(CLANG_FORMAT) -i $(FORMAT_FILES)

format-check: deps
	$(CLANG_FORMAT) --dry-run --Werror $(FORMAT_FILES)
	$(LINT_JS)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BENCH_BUILD) $(WEB_BUILD)
