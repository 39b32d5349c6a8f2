# Front door to the CMake build. Everything builds in build/.
BUILD   ?= build
JOBS    ?= $(shell nproc 2>/dev/null || echo 2)
TEXT    ?= Dr. Smith paid $$5.50 on 3/4/2020.
CMAKE_FLAGS ?= -DTOLVANE_WERROR=ON

.PHONY: all deps configure build run test install sanitize resources bench fuzz clean

all: build

deps:
	@scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Builds everything and reads TEXT aloud as tokens. The text reaches the
# command through the environment, so that the shell expands nothing in it.
run: export TOLVANE_RUN_TEXT = $(TEXT)
run: build
	$(BUILD)/bin/tolvane "$$TOLVANE_RUN_TEXT"

# Builds everything and runs the whole test suite.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Builds everything with AddressSanitizer and UBSan in build-asan/ and runs
# the whole test suite there; the first report stops the test that made it.
# (Warnings stay warnings here: the sanitizers make the compiler's flow
# analysis report false ones inside the standard library.)
SANITIZE_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
sanitize: deps
	cmake -S . -B build-asan -DTOLVANE_SANITIZE=ON -DTOLVANE_WERROR=OFF -DTOLVANE_BUILD_BENCH=OFF
	cmake --build build-asan -j $(JOBS)
	cd build-asan && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# Installs the library, headers, resources, command, man page, Python module,
# CMake package and pkg-config file into PREFIX (default: the configured
# CMAKE_INSTALL_PREFIX, /usr/local), below DESTDIR when given. Installing for
# this machine as root refreshes the linker's cache.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) $(if $(PREFIX),--prefix "$(PREFIX)")
	@if [ -z "$(DESTDIR)" ] && [ "$$(id -u)" -eq 0 ] && command -v ldconfig >/dev/null; then ldconfig; fi

# Rebuilds every file of Resources/ from the open data and data/.
resources: configure
	@scripts/install-deps.sh resources
	cmake --build $(BUILD) -j $(JOBS)
	tools/build-resources.sh $(BUILD)

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b; done
	bench/pipeline-throughput.sh $(BUILD)

# libFuzzer targets, built with clang and sanitizers in build-fuzz/.
fuzz:
	@scripts/install-deps.sh fuzz
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTOLVANE_BUILD_FUZZ=ON -DTOLVANE_WERROR=ON \
	  -DTOLVANE_BUILD_TESTS=OFF -DTOLVANE_BUILD_BENCH=OFF \
	  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
	cmake --build build-fuzz -j $(JOBS)

clean:
	rm -rf $(BUILD) build-asan build-fuzz
