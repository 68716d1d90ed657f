#pragma once
// One background thread for the slow parts of the services' work (decoding
// and shrinking pictures, writing files with fsync), so that no frame waits
// for them. A job runs on the worker; its `done` runs afterwards on the main
// thread, at the start of a frame, a few per frame.
//
//   auto picture = std::make_shared<DecodedImage>();
//   Worker::Run([=] { DecodeImage(bytes, cap, picture.get()); },
//               [=] { Show(*picture); });  // main thread, a later frame
//
// Jobs run one at a time in the order given. A job must not touch the world
// (objects, textures, the engine): it works on what it was handed, and `done`
// brings the result in. At exit, jobs marked Finish (a file being written)
// still run; the rest are dropped.

#include <functional>

namespace platform {

class Worker {
 public:
  enum class AtExit { Drop, Finish };

  static void Run(std::function<void()> job, std::function<void()> done = {},
                  AtExit atExit = AtExit::Drop);
  // Jobs queued or running, and dones not yet run.
  static int pending();
  // Runs the dones that are ready, at most maxDonesPerFrame of them; the
  // engine module calls it at the start of each frame.
  static void Poll();
  // Waits until every job has run and runs every done (tests, and the end of
  // a run that must see its files written).
  static void Drain();
  // At most this many dones run in one frame.
  static inline int maxDonesPerFrame = 4;
};

}  // namespace platform
