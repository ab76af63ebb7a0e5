// Information screen: pending.
