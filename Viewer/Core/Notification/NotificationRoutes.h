#pragma once

class VeloGraphicalObject;
class VeloNotificationHandler;
class VeloParameter;

// How the mediator carries one notification: the graphical object's setter that a request applies and
// the handler's reaction that a delivery calls, each given the section narrowed to the notification's
// class.
struct NotificationRoute {
    int id;
    // Calls the setter; false, calling nothing, when the section is not of the notification's class.
    bool (*apply)(VeloGraphicalObject& object, const VeloParameter& parameter, bool own);
    // Calls the reaction, with the section absent when it is of another class.
    void (*deliver)(VeloNotificationHandler& handler, const VeloParameter& parameter, bool own);
};

// The route of a notification number; null for a number that is no notification.
const NotificationRoute* FindNotificationRoute(int id);
