#pragma once
// Hands work that must run on the window thread (every SDL video call) over from other threads.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace zlv::Platform::SDL
{
	class WindowThreadQueue
	{
	public:
		// The process-wide queue of the one window thread.
		[[nodiscard]] static WindowThreadQueue& Get();

		// Called by the window thread when it starts serving requests (after the window exists)
		// and when it stops; while nobody serves, requests run on the caller's thread.
		void beginServing();
		void endServing();

		[[nodiscard]] bool isWindowThread() const noexcept;

		// Runs `task` on the window thread and returns when it is done (rethrowing what it threw). On the window thread
		// itself, or while the queue is not served, it runs at once on the caller's thread.
		void run(const std::function<void()>& task);

		// Runs every pending request; window thread only.
		void serve();

	private:
		struct Request
		{
			const std::function<void()>* task = nullptr;
			bool done = false;
			std::exception_ptr failure;
		};

		mutable std::mutex m_mutex;
		std::condition_variable m_doneCondition;
		std::deque<Request*> m_pending;
		std::atomic<bool> m_serving{false};
		std::thread::id m_windowThread;
	};
}
