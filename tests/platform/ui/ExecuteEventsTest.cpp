/*
 * Checks how an event finds its receiver, using a child without handlers under a parent that has
 * an EventRecorder. Execute tries the given object alone, while ExecuteHierarchy and
 * GetEventHandler climb to the nearest ancestor that can handle the event and return it.
 */
#include "platform/ui/ExecuteEvents.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace platform::testing {
namespace {

class ExecuteEventsTest : public UiTest {};

TEST_F(ExecuteEventsTest, OnlyEnabledHandlersOnActiveObjectsAreCalled) {
    std::vector<std::string> events;
    Object& parent = world.CreateObject("parent");
    Object& child = parent.CreateChild("child");
    EventRecorder& onParent = parent.AddComponent<EventRecorder>(events);
    BaseEventData data;

    // Before "::" C++ looks up only namespaces and types, so events:: names the namespace in spite
    // of the local vector called events.
    EXPECT_EQ(events::GetEventHandler<ISubmitHandler>(&child), &parent);
    EXPECT_EQ(events::ExecuteHierarchy<ISubmitHandler>(&child, [&](ISubmitHandler& h) { h.OnSubmit(data); }),
              &parent);
    EXPECT_FALSE(events::Execute<ISubmitHandler>(&child, [&](ISubmitHandler& h) { h.OnSubmit(data); }));
    EXPECT_EQ(events, (std::vector<std::string>{"submit:parent"}));

    // A disabled handler is passed over even by the search, which then runs out of parents and
    // returns null.
    onParent.SetEnabled(false);
    EXPECT_EQ(events::GetEventHandler<ISubmitHandler>(&child), nullptr);
    onParent.SetEnabled(true);
    parent.SetActive(false);
    EXPECT_FALSE(events::Execute<ISubmitHandler>(&parent, [&](ISubmitHandler& h) { h.OnSubmit(data); }));
    EXPECT_EQ(events::GetEventHandler<ISubmitHandler>(nullptr), nullptr);
}

}  // namespace
}  // namespace platform::testing
