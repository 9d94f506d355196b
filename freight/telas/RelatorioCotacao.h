#pragma once
// Two read-only views of the freight quotations: TForm_RelCotacao, the landscape report of the
// quotations chosen (with the bills of lading made from them), and TForm_GradicoCotacoes, the
// bar chart of open, closed and discarded quotations of a branch in a period. Both read
// through the generic provider.

#include "platform/data/Provider.h"

#include <QDate>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QRadioButton;

namespace cv::data { struct DataPacket; }
namespace cv::office { struct ChartSpec; }
namespace cv::print { class Report; class PacketRowSource; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::shell { struct TConfig; }

namespace cv::freight {

struct FiltroDeCotacoes {
    QDate inicio, fim;
    QString situacao = QStringLiteral("Todas");    // "Todas", "Aberta", "Fechada", "Descartada"
    QString filial;                                // empty: every branch
    QString usuario = QStringLiteral("Todos");
    QString cnpj;                                  // empty: every client
    bool baseDeCnpj = false;                       // the client's whole company (CNPJ root)
    bool dataDeFechamento = false;                 // closed ones by the bill of lading's date
};

struct ConsultaMontada {
    QString sql;
    data::Params params;
};
ConsultaMontada MontaConsultaDeCotacoes(const FiltroDeCotacoes &f);

// The report over `linhas` (kept alive by the caller) with its titles.
std::unique_ptr<print::Report> RelatorioDeCotacoes(print::PacketRowSource &linhas, const FiltroDeCotacoes &f, const QString &tituloFilial,
                                                   const QString &nomeDoCliente, const shell::TConfig &empresa, const QDateTime &agora);

class TForm_RelCotacao : public QWidget {
    Q_OBJECT
public:
    explicit TForm_RelCotacao(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    FiltroDeCotacoes filtro() const;
    // Reads and previews; false with the message when nothing was found.
    bool Imprimir();

    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    QComboBox *ComboBox_Situacao, *ComboBox_Filial, *ComboBox_Usuario;
    QCheckBox *CheckBox_TodosOsClientes, *CheckBox_BaseDeCnpj;
    QRadioButton *RadioButton_DataDeFechamento;
    QString cnpjDoCliente, nomeDoCliente;
    // Replaceable in tests: the client look-up.
    std::function<QString(const QString &, const QString &, const QString &)> consultaCliente;

private:
    remote::ConnectionBroker *m_licenca;
};

// Quotations of a branch in a period: discarded, open, closed.
std::array<int, 3> ContaCotacoes(data::ProviderConnection &c, const QString &filial, const QDate &inicio, const QDate &fim);
office::ChartSpec GraficoDeCotacoes(const std::array<int, 3> &contagens, bool tresD);

class TForm_GradicoCotacoes : public QWidget {
    Q_OBJECT
public:
    explicit TForm_GradicoCotacoes(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);
    void GerarGrafico();
    void Imprimir();

    QComboBox *ComboBox_Filial;
    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    QCheckBox *CheckBox_3D;
    std::array<int, 3> contagens{};

private:
    remote::ConnectionBroker *m_comercial;
    QWidget *m_grafico = nullptr;
};

} // namespace cv::freight
