#pragma once

class QUrl;

namespace orvik::image_configuration {

class ImageSession;
class Notifier;

// The hybrid drive list, exchanged with a text file. An import takes only a
// list that the next save can write into the image between its line feeds.
class HybridDatabaseExchange
{
public:
    explicit HybridDatabaseExchange(Notifier &notifier);

    void importHybridDb(ImageSession &session, const QUrl &url);
    void exportHybridDb(const ImageSession &session, const QUrl &url);

private:
    Notifier &m_notifier;
};

} // namespace orvik::image_configuration
