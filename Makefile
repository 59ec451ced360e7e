# A thin front for the CMake presets.
#
#   make          builds the game and bakes its assets
#   make run      installs the packages that are missing, builds, and opens the game
#   make test     the same, then checks the format, runs every test, checks the Debian package, runs clang-tidy,
#                 runs every test again under the address sanitizer and the tests of the threads under the thread one,
#                 all but the format side by side
#   make bench    measures the game and its build (about twenty minutes)
#   make format   lays out the sources
#   make tidy     runs clang-tidy, with its static analyser, over every source file

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests -name '*.cpp' -o -name '*.h')
INSTALL_PACKAGES = scripts/install-packages

# $(call build,PRESET[,TARGETS])
build = cmake --preset $(1) --log-level=WARNING && cmake --build --preset $(1) -j $(JOBS) --target $(or $(2),all)

.PHONY: all run test bench format tidy clean

all:
	$(call build,default)

run:
	@$(INSTALL_PACKAGES) build
	$(call build,default,sevenlock)
	build/bin/sevenlock

# After the format, the phases of the test run side by side, each one's output shown whole once it ends. Any that
# fails fails the test, with make's line that names it, once the others have run.
test:
	@$(INSTALL_PACKAGES) build test tidy
	@clang-format --dry-run --Werror $(SOURCES)
	@$(MAKE) --no-print-directory --jobs --keep-going --output-sync=target $(TEST_PHASES)

# The three builds take turns, each with every job, the thread one before the sanitize one, as its window tests
# take longer. Beside them run the tests of the builds before, and clang-tidy from the start, at a lower priority:
# it takes what the builds leave, and most of the machine while the window tests wait for the game in real time.
TEST_PHASES = test-default test-package test-tidy test-thread test-sanitize
.PHONY: $(TEST_PHASES) configure-default build-default build-thread build-sanitize

configure-default:
	cmake --preset default --log-level=WARNING
build-default: configure-default
	cmake --build --preset default -j $(JOBS)
test-default: build-default
	ctest --preset default -j $(JOBS)
test-package: build-default
	scripts/check-package build
test-tidy: configure-default
	nice scripts/tidy $(JOBS)

build-thread: | build-default
	$(call build,thread,desktop_tests window_tests)
test-thread: build-thread
	ctest --preset thread -j $(JOBS)

build-sanitize: | build-thread
	$(call build,sanitize)
test-sanitize: build-sanitize
	ctest --preset sanitize -j $(JOBS)

bench:
	@$(INSTALL_PACKAGES) build test
	$(call build,default,bench)
	build/tests/bench
	scripts/bench-build

format:
	@$(INSTALL_PACKAGES) test
	@clang-format -i $(SOURCES)

tidy:
	@$(INSTALL_PACKAGES) build test tidy
	cmake --preset default --log-level=WARNING
	scripts/tidy $(JOBS)

clean:
	rm -rf build
