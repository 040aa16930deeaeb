#pragma once
#include <memory>
#include <mutex>
#include "window/clipboard/IZelvoClipboard.hpp"

namespace zlv
{
	namespace Platform::X11
	{
		class Clipboard;
	}

	// Text goes through SDL (its clipboard window owns the selection then); images and file lists through a
	// selection connection of our own, which the window thread serves between its passes. Every X call runs on the
	// window thread.
	class CClipboard final : public IZelvoClipboard
	{
	public:
		CClipboard();
		~CClipboard() override;
		void init() override;
		[[nodiscard]] bool hasChanged() override;
		bool getText(String& text) override;
		bool getImage(Image& image) override;
		bool getFilePaths(Array<FilePath>& paths) override;
		void setText(const String& text) override;
		void setImage(const Image& image) override;
		void clear() override;

		// Window thread, every pass of its loop: answers other programs asking for what we offer.
		void serve();

	private:
		template <class Task>
		void onWindowThread(const Task& task);

		std::mutex m_mutex;
		std::unique_ptr<Platform::X11::Clipboard> m_x;
		uint64 m_sequence = 0;
	};

	namespace detail
	{
		// The local paths of a text/uri-list (comments, other schemes and other hosts left out), in order.
		[[nodiscard]] Array<FilePath> PathsFromURIList(std::string_view list);
	}
}
