#pragma once
// TForm_ListagemTabela ("Relatório de Tabelas de Frete para Análise"): the tariff rows of the
// client freight tables by validity, seller and the client's invoicing in a period, as a page
// report (detailed, or only the client groups when synthetic). Reads through the generic
// provider of the licence server.

#include <QDate>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/data/Provider.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

namespace cv::print { class Report; class PacketRowSource; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::freight {

// "7" -> "007"; a blank text is no filter (empty); nullopt when it is not a whole number.
std::optional<QString> VigenciaDaListagem(const QString &digitada);

struct FiltroDaListagem {
    QString vigencia;          // empty: every validity
    QString vendedor;          // code; empty: every seller
    bool filtrarFaturas = true;
    bool semFaturas = false;   // clients without invoices in the period
    QDate inicio, fim;
};
struct ListagemMontada {
    QString sql;
    data::Params params;
};
ListagemMontada MontaListagemParaAnalise(const FiltroDaListagem &f);

struct VariaveisDaListagem {
    QString periodo, filial, vendedor, vigencia;
    bool sintetico = false;
};
std::unique_ptr<print::Report> RelatorioDaListagem(print::PacketRowSource &linhas, const VariaveisDaListagem &v, const QDateTime &agora);

class TForm_ListagemTabela : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ListagemTabela(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    bool ValidaVigencia();
    bool Imprimir();

    QComboBox *ComboBox_Filial, *ComboBox_Vendedor;
    QLineEdit *Edit_Vigencia;
    QCheckBox *CheckBox_FiltrarFaturas, *CheckBox_SemFaturas, *CheckBox_Sintetico;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void carregaVendedores();
    remote::ConnectionBroker *m_licenca;
};

} // namespace cv::freight
