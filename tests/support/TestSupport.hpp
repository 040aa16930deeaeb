#pragma once
// Small helpers for the test suites.
#include <filesystem>
#include <string>
#include <vector>

namespace zlv::test
{
	// A fresh folder under the system temporary directory, removed with its contents on destruction.
	class TempDir
	{
	public:
		TempDir();
		~TempDir();
		TempDir(const TempDir&) = delete;
		TempDir& operator=(const TempDir&) = delete;

		[[nodiscard]] const std::filesystem::path& path() const noexcept { return m_path; }
		// Path of a file inside the folder, as UTF-8.
		[[nodiscard]] std::string file(const std::string& name) const { return (m_path / name).string(); }

	private:
		std::filesystem::path m_path;
	};

	// Writes bytes to a file, replacing it.
	void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);
	// Reads a whole file; empty when it cannot be read.
	[[nodiscard]] std::string ReadFileBytes(const std::filesystem::path& path);

	struct ProcessResult
	{
		int exitCode = -1;      // exit status, or 128 + signal number
		std::string out;        // standard output
		std::string err;        // standard error
	};

	// Runs a program with an argument vector (no shell), waits for it and captures both streams.
	// `env` entries of the form "NAME=value" are added to the child's environment. Unless `env` sets
	// ZELVO_LOG_LEVEL, the child logs every level (verbose), whatever the caller's own environment says, so that
	// the tests read the engine's whole log.
	[[nodiscard]] ProcessResult RunProcess(const std::vector<std::string>& argv,
										   const std::vector<std::string>& env = {}, int timeoutSeconds = 120);
}
