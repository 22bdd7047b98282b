#pragma once

#include <any>
#include <functional>
#include <map>
#include <vector>

#include "framework/core/Manager.h"
#include "framework/events/ObserverType.h"

/// The game's event bus. Delivery is synchronous and in registration order, and the compiler checks every handler and
/// every raise against the event's `EventValues`:
///
///     ObserverManager::Instance().AddListener<eObserverType::Update_GOLD>(this, &UIBattle::OnGold);
///     ObserverManager::Instance().OnEvent<eObserverType::Update_GOLD>(gold);
///
/// A listener is an owner together with one of its member functions, and is dropped with that owner. A raise reaches
/// the listeners that were registered when it began, except those whose owner has been destroyed meanwhile.
class ObserverManager final : public DataManager<ObserverManager> {
public:
    void Delete() override { RemoveAllListener(); }

    /// Registering a listener again moves it to the end of the order.
    template <eObserverType Key, class Owner, class Handler>
    requires std::is_member_function_pointer_v<Handler>
    void AddListener(Owner* owner, Handler handler) {
        Add(Key, {owner->GetLife(), handler, &Equal<Handler>, [owner, handler](const void* values) {
                      std::apply(std::bind_front(handler, owner), *static_cast<const Values<Key>*>(values));
                  }});
    }

    template <eObserverType Key, class Handler>
    void RemoveListener(const Object* owner, Handler handler) {
        Withdraw(Key, {owner->GetLife(), handler, &Equal<Handler>, nullptr});
    }

    /// Adds the listener or removes it, so that a class that comes and goes can list its listeners once.
    template <eObserverType Key, class Owner, class Handler>
    void SetListener(bool isListening, Owner* owner, Handler handler) {
        isListening ? AddListener<Key>(owner, handler) : RemoveListener<Key>(owner, handler);
    }

    template <eObserverType Key, class... Arguments>
    void OnEvent(Arguments&&... arguments) {
        static_assert(sizeof...(Arguments) == std::tuple_size_v<Values<Key>>, "the event carries other values");
        const Values<Key> values(std::forward<Arguments>(arguments)...);
        Raise(Key, &values);
    }

    void RemoveAllListener() { _eventDic.clear(); }
    bool IsAddedEvent(eObserverType type) const;

private:
    template <eObserverType Key>
    using Values = typename EventValues<Key>::Types;

    struct Listener {
        Life owner;
        std::any handler;
        bool (*isSameHandler)(const std::any& own, const std::any& other);
        std::function<void(const void* values)> call;
    };

    template <class Handler>
    static bool Equal(const std::any& own, const std::any& other) {
        const Handler* handler = std::any_cast<Handler>(&other);
        return handler && *handler == std::any_cast<Handler>(own);
    }

    void Add(eObserverType key, Listener listener);
    void Withdraw(eObserverType key, const Listener& listener);
    void Raise(eObserverType key, const void* values) const;

    std::map<eObserverType, std::vector<Listener>> _eventDic;
};
