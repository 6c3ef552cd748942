#pragma once

#include "ModelBase.h"
#include "NvmeOverFabrics.h"

#include <QAbstractListModel>

namespace orvik::image_configuration::preferences {

// The NVMe over Fabrics connections as the widget's table edits them: one row
// per connection of the section, in document order. The model itself judges
// every row (also rows no view has shown), marks connections that repeat
// another one, and reports whether anything in the list may not be saved.
class NvmeOverFabricsModel : public QAbstractListModel, public ModelBase<image_preferences::NvmeOverFabrics>
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY isEnabledChanged)
    Q_PROPERTY(bool hasDuplicatePort READ hasDuplicatePort NOTIFY hasDuplicatePortChanged)
    Q_PROPERTY(bool hasInvalidField READ hasInvalidField NOTIFY hasInvalidFieldChanged)
    Q_PROPERTY(quint32 minPort READ minPort CONSTANT)
    Q_PROPERTY(quint32 maxPort READ maxPort CONSTANT)

public:
    enum Roles {
        IdRole = Qt::UserRole + 1,
        ProtocolIdxRole,
        IpAddressRole,
        PortRole,
        HasDuplicatePortRole,
        // Written by the address field; reads as nothing.
        InvalidIpAddressRole,
    };

    explicit NvmeOverFabricsModel(image_preferences::NvmeOverFabrics *data);

    bool enabled() const { return m_data->enabled.get(); }
    void setEnabled(bool enabled);
    bool hasDuplicatePort() const { return m_hasDuplicatePort; }
    bool hasInvalidField() const { return m_hasInvalidField; }
    quint32 minPort() const;
    quint32 maxPort() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    // A row outside the list changes nothing and answers false.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A new connection: no address, port 4420, "rdma".
    Q_INVOKABLE void addItem();
    Q_INVOKABLE void removeItem(int index);
    Q_INVOKABLE void updateDuplicateFlag();
    // Drops every invalid connection and every repetition of an earlier one.
    Q_INVOKABLE void removeInvalidItems();

    void bind(image_preferences::NvmeOverFabrics *newData) override;
    void notifyAll() override;

public slots:
    void onEnabledChanged();

signals:
    void isEnabledChanged(bool enabled);
    void hasDuplicatePortChanged(bool hasDuplicatePort);
    void hasInvalidFieldChanged(bool hasInvalidField);

private:
    bool isRow(const QModelIndex &index) const;
    void markAddress(image_preferences::NvmeOverFabricConnection &connection, bool reportedInvalid = false);
    void reevaluateFlags();

    bool m_hasDuplicatePort = false;
    bool m_hasInvalidField = false;
};

} // namespace orvik::image_configuration::preferences
