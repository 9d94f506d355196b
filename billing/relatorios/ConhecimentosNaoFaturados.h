#pragma once
// "Conhecimentos não Faturado": the printed bills waiting in the billing queue, grouped by payer
// or by seller (a payer with several sellers under each of them), with freight, the first
// discount request and, by seller, the commission on freight less discount; 20 cpi on 157
// columns, printer model Rima, striped preview. Every choice travels as a parameter. Reads
// DataSetProvider_Geral of the general data server; the menu right
// Form_RelatorioConhecimentoNaoFaturadosNovo.

#include "billing/relatorios/DuplicatasAbertas.h"
#include "platform/print/TextJob.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::billing::relatorios {

struct CriteriosNaoFaturados {
    bool porVendedor = false;
    std::optional<QDate> inicio, fim;
    QString filial;                   // empty: all
    std::optional<QString> bloqueio;  // its first three characters; none: all
    bool umCliente = false, baseCnpj = false;
    QString cnpj;                     // the box's text
    bool umVendedor = false;
    QString filialDoVendedor, vendedor;
    QString servico, portador, cifFob;   // empty: all
};
Selecao selecaoNaoFaturados(const CriteriosNaoFaturados &c);

// The heading's texts of the criteria, as the screen's items read.
struct CabecalhoNaoFaturados {
    QString razaoSocial, cifFob, bloqueio, periodo, servico, filial, cliente, vendedor, portador;
    QDate hoje;
};
QString periodoNaoFaturados(const std::optional<QDate> &inicio, const std::optional<QDate> &fim);

print::TextSettings folhaNaoFaturados();
void imprimeNaoFaturados(print::TextJob &job, const data::DataPacket &linhas, bool porVendedor, const CabecalhoNaoFaturados &cab,
                         const std::function<void()> &passo = {});

class TForm_RelatorioConhecimentoNaoFaturadosNovo : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioConhecimentoNaoFaturadosNovo(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial, *ComboBox_Bloqueio, *ComboBox_Cliente, *ComboBox_Servico, *ComboBox_Portador, *ComboBox_CifFob;
    QDateEdit *DateTimePicker_Inicio, *DateTimePicker_Fim;
    QCheckBox *CheckBox_Inicio, *CheckBox_Fim, *CheckBox_Base;
    QWidget *Panel_Cliente, *Panel_Vendedor;
    ui::MaskEdit *MaskEdit_Cliente;
    QLineEdit *Edit_RazaoSocial, *MaskEdit_CodigoDoVendedor, *Edit_NomeDoVendedor;
    QPushButton *BitBtn_Procurar, *BitBtn1, *BitBtn_Configurar;
    QProgressBar *ProgressBar_Impressao;
    data::ClientDataSet *ClientDataSet_Movimento, *ClientDataSet_FaturamentoBloqueio, *ClientDataSet_Geral;

    void Imprimir() override;

private:
    void MostraPaineis();
    void ClienteExit();
    QStringList primeiraColuna(const QString &sql, const data::Params &params, const QString &juncao);
    remote::ConnectionBroker *m_licenca;
};

} // namespace cv::billing::relatorios
