/*
 * Adapts ImpressaoDeFaturasBase to print address labels for invoices listed by number or by batch.
 * It adds a row for choosing the label form and a second dataset that holds the billing address of
 * one client at a time. imprimeAtual fills that dataset from the current invoice and prints from
 * it, provided the chosen form allows it. Changing the form closes the invoice list.
 */
#include "billing/ImpressaoDeEtiquetasDeFatura.h"

#include "billing/ConsultasDaImpressaoDeFaturas.h"
#include "billing/layouts/Etiquetas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/DataSetLayoutSource.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace cv::billing {

namespace sql = consultas::impressaoDeFaturas;

namespace {

// Two ways of selecting are offered, so both need a statement, and the batch choice also needs the
// one that lists the batches. Cancelled invoices are not left out here.
ConfiguracaoDaImpressaoDeFaturas configuracaoDasEtiquetas()
{
    ConfiguracaoDaImpressaoDeFaturas c;
    c.nome = QStringLiteral("Form_ImpressaoDeEtiquetasDeFatura");
    c.titulo = QString::fromUtf8("Impressão de Etiquetas");
    c.nomeDaGrade = QStringLiteral("DBGrid_Fatura");
    c.selecoes = {{QString::fromUtf8("Por Número de Fatura"), SelecaoDeFaturas::PorNumero},
                  {QString::fromUtf8("Por Número de Lote"), SelecaoDeFaturas::PorLote}};
    c.empresaInicial = QStringLiteral("01");
    c.sqlPorNumero = QString::fromUtf8(sql::EtiquetasPorNumero);
    c.sqlPorLote = QString::fromUtf8(sql::EtiquetasPorLote);
    c.sqlLotes = QString::fromUtf8(sql::Lotes);
    c.excluiCanceladas = false;
    c.comValorTotal = false;
    c.falhaNaImpressao = QString::fromUtf8("Etiqueta não Impressa");
    return c;
}

} // namespace

TForm_ImpressaoDeEtiquetasDeFatura::TForm_ImpressaoDeEtiquetasDeFatura(remote::ConnectionBroker *faturamento, QWidget *parent)
    : ImpressaoDeFaturasBase(configuracaoDasEtiquetas(), faturamento, parent)
{
    const char *geral = "DataSetProvider_Geral";
    // this-> is needed because the constructor's parameter has the same name as the base method
    // and hides it; the parameter may also be null.
    ClientDataSet_Formulario =
        data::conjuntoNomeado(this, "ClientDataSet_Formulario", this->faturamento(), geral, sql::FormulariosDeEtiquetasParaFaturas);
    // Created without a statement, which imprimeAtual sets before each opening.
    ClientDataSet_Cliente = data::conjuntoNomeado(this, "ClientDataSet_Cliente", this->faturamento(), geral);
    DBEdit_Formulario = new QLineEdit;
    DBEdit_Formulario->setObjectName(QStringLiteral("DBEdit_Formulario"));
    DBEdit_Formulario->setReadOnly(true);
    DBEdit_Formulario->setMaximumWidth(60);
    DBEdit_DescricaoDoFormulario = new QLineEdit;
    DBEdit_DescricaoDoFormulario->setObjectName(QStringLiteral("DBEdit_DescricaoDoFormulario"));
    DBEdit_DescricaoDoFormulario->setReadOnly(true);
    Button_FormularioAnterior = new QPushButton(QStringLiteral("<"));
    Button_FormularioAnterior->setObjectName(QStringLiteral("Button_FormularioAnterior"));
    Button_FormularioProximo = new QPushButton(QStringLiteral(">"));
    Button_FormularioProximo->setObjectName(QStringLiteral("Button_FormularioProximo"));
    linhaDaTela()->addWidget(new QLabel(QString::fromUtf8("Formulário")));
    linhaDaTela()->addWidget(DBEdit_Formulario);
    linhaDaTela()->addWidget(DBEdit_DescricaoDoFormulario, 1);
    linhaDaTela()->addWidget(Button_FormularioAnterior);
    linhaDaTela()->addWidget(Button_FormularioProximo);
    // Shared by both buttons, each connection keeping its own copy of the lambda. The fields are
    // refreshed after the move because imprimeAtual reads the form code from the text on screen,
    // not from the dataset.
    const auto move = [this](bool proximo) {
        proximo ? ClientDataSet_Formulario->next() : ClientDataSet_Formulario->prior();
        mostraFormulario();
        // another form closes the list
        fechaLista();
    };
    connect(Button_FormularioAnterior, &QPushButton::clicked, this, [move] { move(false); });
    connect(Button_FormularioProximo, &QPushButton::clicked, this, [move] { move(true); });
    ProgressBar->hide();
    // The progress bar stays hidden until the user clicks the check box. The clicked signal comes
    // from user action, not from setChecked, and is sent on unticking as well.
    connect(CheckBox_Marcado, &QCheckBox::clicked, ProgressBar, &QWidget::show);

    ClientDataSet_Formulario->open();
    mostraFormulario();
    abreLotes();
}

void TForm_ImpressaoDeEtiquetasDeFatura::mostraFormulario()
{
    data::ClientDataSet &f = *ClientDataSet_Formulario;
    const bool tem = f.active() && !f.isEmpty();
    DBEdit_Formulario->setText(tem ? f.fieldByName(QStringLiteral("CodigoDoFormulario"))->asString() : QString());
    DBEdit_DescricaoDoFormulario->setText(tem ? f.fieldByName(QStringLiteral("Descricao"))->asString() : QString());
}

// Looks up the address by the Cnpj of the current invoice and prints one label. The lookup comes
// before the form test, so the client dataset follows the invoice even when NadaAImprimir is
// returned. Nothing is kept between calls: two invoices of the same client run the statement
// twice.
ImpressaoDeFaturasBase::Resultado TForm_ImpressaoDeEtiquetasDeFatura::imprimeAtual()
{
    data::ClientDataSet &c = *ClientDataSet_Cliente;
    // Closed and emptied of parameters first, so the rows and the P0 of the previous invoice can't
    // carry over into this one.
    c.close();
    c.params().clear();
    c.setCommandText(QString::fromUtf8(sql::EnderecoDeCobranca));
    c.setParam(QStringLiteral("P0"), ClientDataSet_Fatura->fieldByName(QStringLiteral("Cnpj"))->asString());
    c.open();
    if (DBEdit_Formulario->text().trimmed() != QLatin1String("0001"))
        return Resultado::NadaAImprimir;
    // The source points at the client dataset, not the invoice list, so the label's fields come
    // from the address statement.
    const print::layout::DataSetLayoutSource fonte(&c);
    return print::layout::printLayout(EtiquetaDeFatura(), fonte, false) ? Resultado::Impressa : Resultado::Falhou;
}

} // namespace cv::billing
