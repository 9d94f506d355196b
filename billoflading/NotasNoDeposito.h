#pragma once
// TForm_RelatorioDeNotasNoDepositoMinuta, "Relatório de Notas no Depósito (Minuta)": the invoices
// of one recipient, entered in a period on bills of series "UNI", that no minuta has taken yet,
// printed as a page report (preview, print, PDF) with their totals.

#include "platform/data/Provider.h"

#include <QDate>
#include <QDateTime>
#include <QWidget>
#include <memory>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::print { class Report; class PacketRowSource; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

// The one statement: the recipient's invoices of the period still in the warehouse.
struct ConsultaDoDeposito {
    QString sql;
    data::Params params;
};
ConsultaDoDeposito consultaDeNotasNoDeposito(const QString &cnpjDestinatario, const QDate &inicio, const QDate &fim);

struct CabecalhoDoDeposito {
    QString empresa, cnpj, razaoSocial;
    QDate inicio, fim;
    QDateTime impressoEm;
};
std::unique_ptr<print::Report> RelatorioDeNotasNoDeposito(print::PacketRowSource &linhas, const CabecalhoDoDeposito &c);

class TForm_RelatorioDeNotasNoDepositoMinuta : public QWidget {
    Q_OBJECT
public:
    // Null broker: dmConexao's general data broker (or the tests' stand-in).
    explicit TForm_RelatorioDeNotasNoDepositoMinuta(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Notas;
    QLineEdit *Edit_Cnpj, *Edit_RazaoSocial;
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Fim;
    QPushButton *BitBtn_Cliente, *BitBtn_Imprimir, *BitBtn_Fechar;

    void EscolheCliente(const QString &cnpj);
    // Reads the remaining invoices; false when none (message shown). The report is previewed
    // unless a path is given, where its PDF goes.
    bool Imprimir(const QString &pdf = {});

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    remote::ConnectionBroker *m_licenca;
};

void registraTelaNotasNoDeposito();

} // namespace cv::billoflading
