/*
 * Takes a template to a drawn cover: the surface is sized and cleared, the template's object
 * elements are walked in document order, and each object's type picks the routine that draws it.
 * The routines share one context, whose state is refilled before each call and whose content index
 * lasts for the walk. That index is built from app.current_version, so both entry points set the
 * version before the walk starts. A record failure ends the walk and wipes what was drawn.
 */
#include "render/render_cover.h"

#include "model/conversions.h"
#include "model/document_store.h"

namespace tarvelo {

void set_paper_size(const pugi::xml_document& template_doc, Surface& surface)
{
    // A width that is no number leaves the last one; one too large for a
    // single or for the surface gives an empty surface, never the last one.
    const pugi::xml_attribute width = template_doc.select_node("//dimension/@width").attribute();
    // A missing width empties the surface, unlike one that is present but not a number.
    if (!width) {
        surface.set_width_twips(0);
    } else if (to_double(width.value())) {
        const std::optional<float> value = to_single(width.value());
        if (!value || !surface.set_width_twips(*value))
            surface.set_width_twips(0);
    }

    const pugi::xml_attribute height = template_doc.select_node("//dimension/@height").attribute();
    // Unlike the width, a height that is no number gives 0 here, never the last height.
    const std::optional<int16_t> value = height ? to_int16(height.value()) : std::optional<int16_t>(0);
    if (!value || !surface.set_height_twips(*value))
        surface.set_height_twips(0);
}

namespace {

// A missing or unreadable value is 0.
double box_value(pugi::xml_node object, const char* name)
{
    const pugi::xml_attribute attribute = object.child("objdim").attribute(name);
    return attribute ? to_double(attribute.value()).value_or(0) : 0;
}

void report_record_error(RenderContext& context, const RecordError& error)
{
    context.host.del_misgarot();
    context.surface.clear();
    context.host.show_error_message(error.description);
}

// Draws every object with app.current_version as the content.
void draw_objects(RenderContext& context, const ObjectRoutines& routines)
{
    AppState& app = context.app;
    context.content.emplace(app.current_version);
    std::optional<RecordError> pending_error;
    const pugi::xml_node objects = app.template_doc.select_node("template/objects").node();
    for (pugi::xml_node object = objects.first_child(); object; object = object.next_sibling()) {
        if (object.type() != pugi::node_element)
            continue;
        // A failure is held until the next element comes up, and that element is then not drawn.
        // Text and comment nodes in between do not trigger the report.
        if (pending_error) {
            report_record_error(context, *pending_error);
            pending_error.reset();
            break;
        }
        RenderState& state = context.state;
        state.current_object = object;
        // An object whose num cannot be read keeps the number of the object before it.
        if (auto num = to_int16(object.attribute("num").value()))
            state.object_num = *num;
        state.box = Box{box_value(object, "left"), box_value(object, "top"), box_value(object, "width"),
                        box_value(object, "height")};

        const std::string_view objtype = object.attribute("objtype").value();
        // An empty type ends the whole walk, while a type without a routine only skips its own
        // object.
        if (objtype.empty())
            break;
        if (DrawRoutine draw = routines.find(objtype))
            pending_error = draw(context);
    }
    // A failure of the last object has no next object to report it.
    if (pending_error)
        report_record_error(context, *pending_error);

    // The index goes before the closing line, so a closing routine that asks for the content gets
    // one made on the spot.
    context.content.reset();

    // Runs after a reported failure too, on the surface that was just cleared.
    if (routines.closing_line)
        routines.closing_line(context);
}

void prepare_surface(const AppState& app, Surface& surface)
{
    // Any value but "ltr", an empty one included, means right to left.
    surface.right_to_left = app.paper_align != "ltr";
    set_paper_size(app.template_doc, surface);
    surface.clear();
    surface.set_fill_pattern(fill_solid);
}

}  // namespace

void render_cover(RenderContext& context, const ObjectRoutines& routines)
{
    AppState& app = context.app;
    CoverHost& host = context.host;

    host.process_pending_events();
    host.set_busy_pointer();
    prepare_surface(app, context.surface);
    app.current_version = select_version(app.textdata_doc, host.template_id(), host.version_number());
    draw_objects(context, routines);
    host.set_default_pointer();
}

void render_version(RenderContext& context, pugi::xml_node version, const ObjectRoutines& routines)
{
    AppState& app = context.app;
    CoverHost& host = context.host;

    host.process_pending_events();
    host.set_busy_pointer();
    prepare_surface(app, context.surface);
    // Routines reach the version through app.current_version, so the copy has to stand there
    // during the walk; the stored node is put back afterwards.
    const pugi::xml_node stored = app.current_version;
    app.current_version = version;
    draw_objects(context, routines);
    app.current_version = stored;
    host.set_default_pointer();
}

VersionContent& version_content(RenderContext& context, std::optional<VersionContent>& made)
{
    // An index of another version is passed over. The one made instead lives in the caller's
    // `made`, so the returned reference is good only as long as that is.
    if (context.content && context.content->version() == context.app.current_version)
        return *context.content;
    return made.emplace(context.app.current_version);
}

}  // namespace tarvelo
