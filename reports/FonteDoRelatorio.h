#pragma once
// Where a management report's rows come from: PreparaRelatorio on the server with the screen's
// options, then the report's provider opened in packets. The rows of the last options stay open:
// printing again with the same choices reads nothing anew (computed columns live in these rows).

#include "platform/data/DataPacket.h"

#include <QString>
#include <QVariantMap>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class QObject;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::reports {

class FonteDoRelatorio {
public:
    FonteDoRelatorio(QObject *dono, remote::ConnectionBroker *broker, const char *nomeDoDataSet);

    // The rows of `relatorio` for `opcoes`, under the wait window `espera`; the same rows again
    // while the report and its options are unchanged. Throws data::RemoteError as the server
    // answered.
    data::ClientDataSet &abre(const QString &relatorio, const QVariantMap &opcoes, const QString &espera);
    // Forgets the rows: the next `abre` reads them again.
    void esquece();
    // How many times the server was asked (tests).
    int preparacoes() const { return m_preparacoes; }

private:
    remote::ConnectionBroker *m_broker;
    data::ClientDataSet *m_linhas;
    data::ClientDataSet *m_auxiliar;
    QString m_relatorio;
    QVariantMap m_opcoes;
    int m_preparacoes = 0;
};

// A list or heading of a report, read whole on the auxiliary provider (branches, series).
data::DataPacket leRelatorioAuxiliar(remote::ConnectionBroker *broker, const QString &relatorio, const QVariantMap &opcoes = {});

// The branches into `lista`, each "code Sigla" (or "code-Sigla" with `comHifen`), in code order;
// with `porDireito` a user who is not privileged gets his own branch only. `todas` is a first
// entry for every branch, offered to the privileged only.
void preencheFiliais(QComboBox *lista, remote::ConnectionBroker *broker, bool porDireito, bool comHifen = false,
                     const QString &todas = {});
// How a branch entry reads: "01 SPO", "01-SPO" or "01 - SPO".
enum class FormaDaFilial { ComEspaco, ComHifen, ComTravessao };
// The same in `forma`, leaving out the branches of `exceto`.
void preencheFiliais(QComboBox *lista, remote::ConnectionBroker *broker, bool porDireito, FormaDaFilial forma, const QString &todas,
                     const QStringList &exceto = {});

// A column of a row by its name: empty text or zero when the statement has no such column.
inline QString textoDaLinha(const data::DataPacket &p, const data::Row &r, const char *nome)
{
    const int i = p.indexOf(QLatin1String(nome));
    return i < 0 ? QString() : r.value(i).toString();
}
inline double valorDaLinha(const data::DataPacket &p, const data::Row &r, const char *nome)
{
    const int i = p.indexOf(QLatin1String(nome));
    return i < 0 ? 0.0 : r.value(i).toDouble();
}

// The two dates of a period side by side, `ate` between them when given.
QWidget *linhaDoPeriodo(QWidget *tela, QWidget *inicio, QWidget *fim, const QString &ate = {});

// The series field of the bills' reports: upper case, "UNI" to start with, empty for every series.
QLineEdit *campoDaSerie(QWidget *tela);

// The server's date and time, as every management report's page head prints it.
QDateTime dataHoraDoServidor(remote::ConnectionBroker *broker);

// The client field of the reports: a CNPJ in its mask (punctuation kept, 18 characters) with its
// look-up button ("Localizar cliente"). Leaving it with digits reads the client ("ClienteDoRelatorio");
// an unknown one is said ("É necessário informar um cliente cadastrado!") and the look-up opens with
// the typed text; the field takes the look-up's answer (empty when cancelled), the client is read
// again and the focus returns to the field.
class CampoDoCliente : public QObject {
public:
    // `todosOsDigitos`: every digit required (an incomplete CNPJ cannot be typed); otherwise
    // blanks stand for missing digits.
    CampoDoCliente(QWidget *tela, remote::ConnectionBroker *broker, bool todosOsDigitos, QList<QWidget *> semSaida = {});

    ui::MaskEdit *campo;
    QPushButton *botao;
    QWidget *linha;   // the field and its button, for the criteria
    // The look-up ("CNPJ", the field's text, "Selecione o cliente") -> CNPJ; tests replace it.
    std::function<QString(const QString &)> consulta;

    void sai();
    void pesquisa();
    bool temDigitos() const;
    // "CNPJ - name" of the client last read; empty when none was.
    QString cliente() const { return m_cliente; }

private:
    bool le();
    remote::ConnectionBroker *m_broker;
    QString m_cliente;
};

} // namespace cv::reports
