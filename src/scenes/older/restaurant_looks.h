#pragma once
// The props of the older restaurant: its three meals, the rowing boats the chefs stand in, the
// chef's hat and apron, the stalls' canopies and the chalkboard digits of a stall's refill.
// Each stands on y = 0 and faces -z, toward the camera, like the kit's props.
#include "common/slots.h"
#include "engine/render/mesh.h"

namespace scenes::older::restaurant {

/// A meal by its number: 0 a hot dog, 1 a hamburger, 2 a pizza, about a unit across.
eng::MeshPtr mealMesh(int meal);
/// A round tray that a carried meal rides on.
eng::MeshPtr trayMesh();
/// A rowing boat in the slot's colour, bow along +z, its floor at y = 0.
eng::MeshPtr boatMesh(game::Slot slot);
/// A chef in the slot's colour, standing still, with a white hat and apron: the toy figure's
/// shape in one piece, facing +z.
eng::MeshPtr chefMesh(game::Slot slot);
/// A striped canopy on four poles over a stall, `width` wide, in `colour` and white.
eng::MeshPtr canopyMesh(float width, glm::vec4 colour);
/// A small chalkboard showing one digit (1 to 9) in chalk, leaning back toward the camera.
eng::MeshPtr digitBoardMesh(int digit);
/// A café table and two chairs, under an umbrella in `colour` and white, or with a cloth in
/// `colour` where an umbrella would hide the players.
eng::MeshPtr cafeTableMesh(glm::vec4 colour, bool umbrella);

}  // namespace scenes::older::restaurant
