# SANITIZE=1 builds with AddressSanitizer and UndefinedBehaviorSanitizer, in
# a folder of its own unless BUILD names one
SANITIZE ?= 0
BUILD ?= $(if $(filter 1,$(SANITIZE)),build-asan,build)
JOBS ?= $(shell nproc)
.PHONY: deps test-deps configure build test run bench format clean

deps:
	@bash scripts/install-deps

# the print server that the printing tests start a private copy of
test-deps:
	@bash scripts/install-deps --tests

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DTARNO_SANITIZE=$(if $(filter 1,$(SANITIZE)),ON,OFF) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: test-deps build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen \
		LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer-leaks.supp \
		ctest --output-on-failure -j $(JOBS)

# the program alone: the tests are built by make test
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tarno
	@$(BUILD)/bin/tarno

bench: build
	@$(BUILD)/bin/tarno_model_bench

# lays out every C++ file of the repository as its .clang-format says
format: deps
	@git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

# Removes the build but keeps every file in build/bin that the build did not
# put there: the databases, so every chemical and lake added by the user
# survives (the build makes a database from its SQL text only where none is),
# and the files the user saved or printed beside the program.
clean:
	@bash scripts/clean-build "$(BUILD)"
