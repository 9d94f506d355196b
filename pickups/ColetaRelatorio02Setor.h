#pragma once
// TForm_ColetaRelatorio02Setor, "Relatório de Coletas não Efetuadas": the pickup orders of an
// origin branch by state, period, destination branch and client, ordered by number, party,
// sector group or district, printed on a text page or written to a spreadsheet. Branches and
// the client's name through DataSetProvider_Geral, the orders through the pickup server's
// AbreRelatorioDeColetasDoSetor (menu right Form_ColetaRelatorio02Setor; other branches only
// from level 3), the date through DataDoServidor of the license server.

#include "platform/data/DataPacket.h"

#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::pickups {

namespace relatorio { struct FiltroDoSetor; }

class TForm_ColetaRelatorio02Setor : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ColetaRelatorio02Setor(remote::ConnectionBroker *coleta = nullptr, remote::ConnectionBroker *licenca = nullptr,
                                          QWidget *parent = nullptr);

    QComboBox *ComboBox_FilialOrigem = nullptr;
    QComboBox *ComboBox_FilialDestino = nullptr;
    QComboBox *ComboBox_Ordem = nullptr;
    QComboBox *ComboBox_TipoDeMovimento = nullptr;
    QWidget *Panel_Cliente = nullptr;
    ui::MaskEdit *MaskEdit_Cnpj = nullptr;
    QLineEdit *Edit_RazaoSocial = nullptr;
    QLabel *Label_Pesquisar = nullptr;
    QRadioButton *RadioButton_NaoEfetuadas = nullptr;
    QRadioButton *RadioButton_Canceladas = nullptr;
    QRadioButton *RadioButton_Efetuadas = nullptr;
    QRadioButton *RadioButton_Todas = nullptr;
    QWidget *Panel_Periodo = nullptr;
    QDateEdit *DateEdit_Inicio = nullptr;
    QDateEdit *DateEdit_Fim = nullptr;
    QLabel *Label_Modelo = nullptr;
    QCheckBox *CheckBox_CidadeUf = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QPushButton *ToolButton_Imprimir = nullptr;
    QPushButton *ToolButton_Excel = nullptr;
    QPushButton *ToolButton_Ajuda = nullptr;
    QPushButton *ToolButton_Fechar = nullptr;

    // Leaving the CNPJ: the empty check, the CPF rewrite, the client's name.
    void MaskEdit_CnpjExit();
    // The link: the client look-up by name.
    void Label_PesquisarClick();
    bool Imprimir();
    bool GerarPlanilha();

    relatorio::FiltroDoSetor filtro() const;

    // Replaceable in tests: the pickup client look-up (Campo, Texto, Titulo, EditaEnderecoDeColeta,
    // AguardaPesquisa) -> CNPJ.
    std::function<QString(const QString &, const QString &, const QString &, const QString &, const QString &)> pesquisaCliente;

private:
    void filtroClicado(QRadioButton *r);
    void tipoDeMovimento();
    void leNomeDoCliente();
    // The orders of the screen's choices; empty (after the message) when none or on failure.
    std::optional<data::DataPacket> consulta();

    remote::ConnectionBroker *m_coleta;
    remote::ConnectionBroker *m_licenca;
};

} // namespace cv::pickups
