#pragma once
// The X CLIPBOARD selection over a connection and a hidden window of our own: what other programs offer
// (read by MIME type), what we offer (served from memory while we own the selection), and how often its owner
// changed. Use it from one thread (the window thread): `serve` answers other programs' requests and must run
// regularly while we own the selection.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace zlv::Platform::X11
{
	class Clipboard
	{
	public:
		// Without an X display every operation does nothing and every read finds nothing. Given a connection, the
		// clipboard takes it over (and closes it at the end) instead of opening one.
		Clipboard();
		explicit Clipboard(_XDisplay* connection);
		~Clipboard();
		Clipboard(const Clipboard&) = delete;
		Clipboard& operator=(const Clipboard&) = delete;

		[[nodiscard]] bool isOpen() const noexcept;

		// Windows of other connections whose ownership counts as our own (SDL's clipboard window, once known).
		void addOwnWindow(unsigned long window);

		// Changes of owner by other programs (or the owner going away) seen so far.
		[[nodiscard]] uint64_t externalChanges();

		// The current owner window, 0 for none.
		[[nodiscard]] unsigned long owner();
		// Whether our hidden window owns the selection.
		[[nodiscard]] bool ownedHere();
		// Whether the owner is one of the own windows of other connections.
		[[nodiscard]] bool ownedByOwnWindow();

		// The MIME types (target names) the owner offers; empty when nobody owns the selection.
		[[nodiscard]] std::vector<std::string> targets();
		// The owner's data for a target; nothing when refused or when the owner does not answer in time.
		[[nodiscard]] std::optional<std::string> read(const std::string& target);

		// Takes the selection and offers these targets (name → bytes). False when the server refused.
		bool offer(std::map<std::string, std::string> data);
		// Takes the selection offering nothing: the clipboard then reads as empty.
		bool offerNothing() { return offer({}); }

		// Answers pending requests and notes owner changes.
		void serve();

	private:
		struct Detail;
		std::unique_ptr<Detail> m_detail;
	};
}
