# A thin front for the CMake presets.
#
#   make          builds the game and bakes its assets
#   make run      installs the packages that are missing, builds, and opens the game
#   make test     the same, then checks the format, runs every test, checks the Debian package, runs clang-tidy,
#                 runs every test again under the address sanitizer and the tests of the threads under the thread one
#   make bench    measures the game and its build (about twenty minutes)
#   make format   lays out the sources
#   make tidy     runs clang-tidy, with its static analyser, over every source file

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests -name '*.cpp' -o -name '*.h')
INSTALL_PACKAGES = scripts/install-packages

# $(call build,PRESET[,TARGETS])
build = cmake --preset $(1) --log-level=WARNING && cmake --build --preset $(1) -j $(JOBS) --target $(or $(2),all)
check = $(call build,$(1)) && ctest --preset $(1) -j $(JOBS)

.PHONY: all run test bench format tidy clean

all:
	$(call build,default)

run:
	@$(INSTALL_PACKAGES) build
	$(call build,default,sevenlock)
	build/bin/sevenlock

test:
	@$(INSTALL_PACKAGES) build test tidy
	@clang-format --dry-run --Werror $(SOURCES)
	$(call check,default)
	scripts/check-package build
	scripts/tidy $(JOBS)
	$(call check,sanitize)
	$(call build,thread,desktop_tests window_tests)
	ctest --preset thread -j $(JOBS)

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
