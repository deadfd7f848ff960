# Tamblo — the two commands a new user needs are `make run` and `make test`.
# Everything else is for developers.

BUILD      ?= build
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
export XDG_RUNTIME_DIR ?= $(shell d=/tmp/tamblo-runtime-$$(id -u); mkdir -p $$d; chmod 700 $$d; echo $$d)
export QTEST_FUNCTION_TIMEOUT ?= 60000

.PHONY: all deps build run test test-asan test-tsan fuzz bench test-kernel test-wayland install uninstall package test-package clean

all: build

# `make run` needs only the packages for building and running; everything else installs all.
DEPS_SET ?= all
deps:
	@bash scripts/install-deps.sh $(DEPS_SET)

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: DEPS_SET = run
run: build
	@bash scripts/run.sh $(BUILD)

# Every test suite; non-zero exit on any failure.
test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --timeout 300

# The same suites built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan:
	$(MAKE) test BUILD=build-asan CMAKE_ARGS="-DTAMBLO_SANITIZE=address,undefined -DTAMBLO_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug"

# The same suites built with ThreadSanitizer.
# die_after_fork=0: the window-manager and tray tests start their desktop (openbox, tint2, a tray host)
# with QProcess after Qt's own threads run; each child execs at once.
test-tsan:
	TSAN_OPTIONS="$(TSAN_OPTIONS) die_after_fork=0" $(MAKE) test BUILD=build-tsan CMAKE_ARGS="-DTAMBLO_SANITIZE=thread -DTAMBLO_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug"

# libFuzzer targets, built with clang, each run for a short bounded time.
FUZZ_SECONDS ?= 20
fuzz: deps
	@test -f build-fuzz/build.ninja || CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja \
	  -DTAMBLO_FUZZ=ON -DTAMBLO_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build-fuzz -j $(JOBS) --target tamblo_fuzzers
	bash scripts/run-fuzzers.sh build-fuzz $(FUZZ_SECONDS)

bench: build
	bash scripts/run-benchmarks.sh $(BUILD)

# The real kernel path (uhid, hidraw, uinput) in a small qemu VM.
test-kernel: build
	bash tests/kernel/run.sh $(BUILD)

# The program natively on Wayland, on a headless compositor with a virtual pointer.
test-wayland: build
	bash tests/wayland/run.sh $(BUILD)

# Installs the program, its skin, udev rule, menu entry, user unit and man page under PREFIX
# (DESTDIR for staging). `make uninstall` (with the same DESTDIR) removes what the last install
# put there.
PREFIX ?= /usr/local
# (cmake's own install_manifest.txt is also rewritten by the install test, hence a copy.)
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)
	cp $(BUILD)/install_manifest.txt $(BUILD)/installed-files.txt

uninstall:
	@test -f $(BUILD)/installed-files.txt || { echo "uninstall: nothing installed from $(BUILD)" >&2; exit 1; }
	sed 's|^|$(DESTDIR)|' $(BUILD)/installed-files.txt | xargs -d '\n' rm -vf
	rm -f $(BUILD)/installed-files.txt

# The Debian package: $(BUILD)/tamblo_<version>_amd64.deb.
package: build
	cd $(BUILD) && cpack -G DEB

# Builds the package, checks it with lintian, installs it on this machine, runs it, removes it.
test-package: package
	bash scripts/test-package.sh $(BUILD)

clean:
	rm -rf build build-asan build-tsan build-fuzz
