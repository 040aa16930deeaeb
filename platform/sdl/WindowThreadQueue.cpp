/*
 * Passes tasks between threads as pointers to requests that live on the waiting callers' stacks.
 * `run` queues one and sleeps until `serve` has marked it done, under the mutex that guards all
 * shared state.
 */
#include "platform/sdl/WindowThreadQueue.hpp"

namespace zlv::Platform::SDL
{
	WindowThreadQueue& WindowThreadQueue::Get()
	{
		static WindowThreadQueue queue;
		return queue;
	}

	void WindowThreadQueue::beginServing()
	{
		std::lock_guard lock{m_mutex};
		m_windowThread = std::this_thread::get_id();
		m_serving = true;
	}

	void WindowThreadQueue::endServing()
	{
		{
			std::lock_guard lock{m_mutex};
			// Cleared before the last `serve`: `run` checks the flag under the same lock, so
			// nothing can be queued after that drain.
			m_serving = false;
		}
		// Whatever was queued before serving stopped still runs here, so that no caller waits forever.
		serve();
		std::lock_guard lock{m_mutex};
		m_windowThread = std::thread::id{};
	}

	bool WindowThreadQueue::isWindowThread() const noexcept
	{
		std::lock_guard lock{m_mutex};
		return m_windowThread == std::this_thread::get_id();
	}

	void WindowThreadQueue::run(const std::function<void()>& task)
	{
		Request request{&task, false, nullptr};
		{
			std::unique_lock lock{m_mutex};
			if ((not m_serving) || (m_windowThread == std::this_thread::get_id()))
			{
				// Unlocked first, because the task may call back into the queue.
				lock.unlock();
				task();
				return;
			}
			m_pending.push_back(&request);
			m_doneCondition.wait(lock, [&] { return request.done; });
		}
		if (request.failure)
		{
			std::rethrow_exception(request.failure);
		}
	}

	void WindowThreadQueue::serve()
	{
		for (;;)
		{
			Request* request = nullptr;
			{
				std::lock_guard lock{m_mutex};
				if (m_pending.empty())
				{
					return;
				}
				request = m_pending.front();
				m_pending.pop_front();
			}

			std::exception_ptr failure;
			try
			{
				(*request->task)();
			}
			catch (...)
			{
				failure = std::current_exception();
			}

			{
				std::lock_guard lock{m_mutex};
				request->failure = failure;
				// Once the lock is released the caller may return and destroy the request, so it
				// must not be touched after this.
				request->done = true;
			}
			m_doneCondition.notify_all();
		}
	}
}
