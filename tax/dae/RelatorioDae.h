#pragma once
// The DAE list ("Relação de DAE"): one branch's DAE by state, period (issue or payment) and
// consignee, read through DataSetProvider_DAE with each CT-e's invoices nested, and laid out by
// TForm_RelatorioDAERel on the band engine: A4 landscape, one line per DAE with its invoices
// under it and the count and two totals at the end. Menu row Form_RelatorioDae.
#include "platform/print/PageModel.h"
#include "shell/MolduraDosRelatorios.h"
#include "tax/dae/ConsultasDoDae.h"

#include <QDate>
#include <QDateTime>
#include <functional>

class QComboBox;
class QCheckBox;
class QLabel;
class QPushButton;

namespace cv::data { class ClientDataSet; }
namespace cv::shell { class PainelDePesquisa; }
namespace cv::ui { class MaskEdit; }

namespace cv::tax::dae {

struct SelecaoDaListaDeDae {
    QString filial;                         // the branch entry, "01 MATRIZ"
    SituacaoDaLista situacao = SituacaoDaLista::Pagas;
    QString textoDoFiltro = QStringLiteral("Pagas");
    QDate inicio, fim;
    bool porPagamento = true;
    QString textoDaData = QStringLiteral("Pagto DAE");
    bool umDestinatario = false, base = false;
    QString textoDoTipo = QString::fromUtf8("Todos os Destinatário");
    QString cnpj;                           // as the mask shows it
    // the header's company block and who prints
    QString empresa, tipoDeEndereco, endereco, numero, cidade, uf, cnpjEmpresa, login;
    QDateTime impressoEm;
};

// The statement and its values.
shell::ConsultaDoRelatorio consultaDaListaDeDae(const SelecaoDaListaDeDae &s);

// The layout over the opened rows (the dataset's cursor moves while it lays out).
cv::print::PageDocument TForm_RelatorioDAERel(cv::data::ClientDataSet &daes, const SelecaoDaListaDeDae &s);

class TForm_RelatorioDae : public cv::shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioDae(cv::remote::ConnectionBroker *faturamento = nullptr, QWidget *parent = nullptr);
    QComboBox *ComboBox_Filial, *ComboBox_Filtro, *ComboBox_UsarData, *ComboBox_TipoDeRelatorio;
    QWidget *Panel_Cliente;
    cv::ui::MaskEdit *MaskEdit_Cnpj;
    QLabel *Label_RazaoSocial;
    QPushButton *SpeedButton_Cliente;
    QCheckBox *CheckBox_Base;
    cv::shell::PainelDePesquisa *painel;

    SelecaoDaListaDeDae selecao() const;
    std::optional<cv::print::PageDocument> MontaRelatorio() override;
    void TipoDeRelatorioChange();
    void PesquisaCliente();

    // The client selection (TForm_PesquisaCliente::SelecionaCliente); replaceable for tests.
    std::function<void(QString &razaoSocial, QString &cnpj)> selecionaCliente;

private:
    cv::remote::ConnectionBroker *m_faturamento;
};

void registraListaDeDae();

}  // namespace cv::tax::dae
