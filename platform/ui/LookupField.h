#pragma once
// The look-up field every client, city, vehicle, driver, account or bank field uses: a code
// edit bound to a field, the name of the coded thing beside it, a search button and an
// "open the record" action, configured by a small spec.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QToolButton;

namespace cv::data {
class ClientDataSet;
class ProviderConnection;
}

namespace cv::ui {

class DBEdit;

struct LookupSpec {
    QString table;           // "CIDADE"
    QString codeColumn;      // "CodigoDaCidade"
    QString nameColumn;      // "Cidade"
    QString provider = QStringLiteral("DataSetProvider_Geral");
    QString screen;          // screen class that opens the record ("TForm_CidadeCadastro")
    QString codeMask;        // edit mask of the code, if any
};

// The statement that reads the name of a code (the code travels as the parameter "Codigo").
QString lookupNameSql(const LookupSpec &spec);

class LookupField : public QWidget {
    Q_OBJECT
public:
    explicit LookupField(LookupSpec spec, QWidget *parent = nullptr);

    void setDataField(cv::data::ClientDataSet *dataSet, const QString &fieldName);
    // Where names are read from; without it (or a resolver) the name stays empty.
    void setConnection(cv::data::ProviderConnection *connection) { m_connection = connection; }

    // Replaceable steps: the name of a code, the search dialog (returns the chosen code, empty
    // when cancelled) and opening the record of a code.
    std::function<QString(const QString &code)> resolveName;
    std::function<QString(const QString &typed)> search;
    std::function<void(const QString &screen, const QString &code)> openRecord;

    DBEdit *codeEdit() const { return m_code; }
    QLabel *nameLabel() const { return m_name; }
    QString code() const;
    QString name() const;
    const LookupSpec &spec() const { return m_spec; }

    void runSearch();
    void openCurrent();
    void refreshName();

private:
    QString readName(const QString &code) const;
    LookupSpec m_spec;
    DBEdit *m_code;
    QLabel *m_name;
    QToolButton *m_search;
    QToolButton *m_open;
    cv::data::ProviderConnection *m_connection = nullptr;
};

} // namespace cv::ui
