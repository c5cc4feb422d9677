BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build test run bench clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	@$(BUILD)/bin/tarno

bench: build
	@$(BUILD)/bin/tarno_model_bench

clean:
	@rm -rf $(BUILD)
