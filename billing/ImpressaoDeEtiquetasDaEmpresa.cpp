/*
 * Builds a window that prints address labels for the branch chosen with its navigation buttons.
 * Two datasets drive it, one of branches and one of label forms, and the read-only fields are
 * plain copies of their current rows. Every move therefore has to be followed by mostraFilial or
 * mostraFormulario, as Filial and Formulario do. Imprimir takes the address from the branch
 * dataset itself, but reads the form code and the quantity from the text on screen.
 */
#include "billing/ImpressaoDeEtiquetasDaEmpresa.h"

#include "billing/ConsultasDaImpressaoDeFaturas.h"
#include "billing/ImpressaoDeFaturasBase.h"
#include "billing/layouts/Etiquetas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/print/DataSetLayoutSource.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/DiversosTela.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::billing {

namespace sql = consultas::impressaoDeFaturas;

namespace {

QLineEdit *leituraDaEtiqueta(const char *nome)
{
    auto *e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    return e;
}

// Without a focus policy a click leaves the keyboard focus where it was, for example in the
// quantity field, so the function keys keep reaching the same widget.
QPushButton *botaoDaEtiqueta(const QString &texto, const char *nome)
{
    auto *b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

TForm_ImpressaoDeEtiquetasDaEmpresa::TForm_ImpressaoDeEtiquetasDaEmpresa(remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_ImpressaoDeEtiquetasDaEmpresa"));
    setWindowTitle(QString::fromUtf8("Impressão de Etiquetas da Empresa"));
    // The window deletes itself when closed, so it must be created with new, and a pointer kept by
    // the caller is no longer valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(620, 380);
    remote::ConnectionBroker *broker = shell::brokerDaTela(faturamento, QStringLiteral("Faturamento"));
    const char *geral = "DataSetProvider_Geral";
    ClientDataSet_Filial = data::conjuntoNomeado(this, "ClientDataSet_Filial", broker, geral, sql::Filiais);
    ClientDataSet_Formulario = data::conjuntoNomeado(this, "ClientDataSet_Formulario", broker, geral, sql::FormulariosDeEtiquetasDaEmpresa);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    dxBarButton_Imprimir = botaoDaEtiqueta(QStringLiteral("Imprimir"), "dxBarButton_Imprimir");
    dxBarButton_Configurar = botaoDaEtiqueta(QStringLiteral("Configurar"), "dxBarButton_Configurar");
    dxBarButton_Ajuda = botaoDaEtiqueta(QStringLiteral("Ajuda"), "dxBarButton_Ajuda");
    dxBarButton_Fechar = botaoDaEtiqueta(QStringLiteral("&Fechar"), "dxBarButton_Fechar");
    for (QPushButton *b : {dxBarButton_Imprimir, dxBarButton_Configurar, dxBarButton_Ajuda, dxBarButton_Fechar})
        barra->addWidget(b);
    barra->addStretch();
    raiz->addLayout(barra);

    auto *campos = new QFormLayout;
    DBEdit_RazaoSocial = leituraDaEtiqueta("DBEdit_RazaoSocial");
    DBEdit_Endereco = leituraDaEtiqueta("DBEdit_Endereco");
    DBEdit_Bairro = leituraDaEtiqueta("DBEdit_Bairro");
    DBEdit_Cidade = leituraDaEtiqueta("DBEdit_Cidade");
    DBEdit_Uf = leituraDaEtiqueta("DBEdit_Uf");
    DBEdit_Cep = leituraDaEtiqueta("DBEdit_Cep");
    campos->addRow(QString::fromUtf8("Razão Social"), DBEdit_RazaoSocial);
    campos->addRow(QString::fromUtf8("Endereço"), DBEdit_Endereco);
    campos->addRow(QStringLiteral("Bairro"), DBEdit_Bairro);
    campos->addRow(QStringLiteral("Cidade"), DBEdit_Cidade);
    campos->addRow(QStringLiteral("Uf"), DBEdit_Uf);
    campos->addRow(QStringLiteral("Cep"), DBEdit_Cep);
    raiz->addLayout(campos);

    auto *navegador = new QHBoxLayout;
    // Pairs of caption and step code. The codes are those Filial takes: -2 and 2 jump to the ends,
    // -1 and 1 move by one row.
    const std::pair<const char *, int> passos[] = {{"|<", -2}, {"<", -1}, {">", 1}, {">|", 2}};
    for (const auto &[texto, passo] : passos) {
        auto *b = botaoDaEtiqueta(QLatin1String(texto), passo == -2 ? "Button_Primeira" : passo == -1 ? "Button_Anterior" : passo == 1 ? "Button_Proxima" : "Button_Ultima");
        // The step is copied into the lambda under a new name: a structured binding can't be
        // captured plainly in C++17, and a reference would outlive the loop's variable.
        connect(b, &QPushButton::clicked, this, [this, p = passo] { Filial(p); });
        navegador->addWidget(b);
    }
    navegador->addStretch();
    raiz->addLayout(navegador);

    auto *formulario = new QHBoxLayout;
    DBEdit_Formulario = leituraDaEtiqueta("DBEdit_Formulario");
    DBEdit_Formulario->setMaximumWidth(60);
    DBEdit_DescricaoDoFormulario = leituraDaEtiqueta("DBEdit_DescricaoDoFormulario");
    auto *anterior = botaoDaEtiqueta(QStringLiteral("<"), "Button_FormularioAnterior");
    auto *proximo = botaoDaEtiqueta(QStringLiteral(">"), "Button_FormularioProximo");
    connect(anterior, &QPushButton::clicked, this, [this] { Formulario(false); });
    connect(proximo, &QPushButton::clicked, this, [this] { Formulario(true); });
    formulario->addWidget(new QLabel(QString::fromUtf8("Formulário")));
    formulario->addWidget(DBEdit_Formulario);
    formulario->addWidget(DBEdit_DescricaoDoFormulario, 1);
    formulario->addWidget(anterior);
    formulario->addWidget(proximo);
    raiz->addLayout(formulario);

    auto *quantidade = new QHBoxLayout;
    // Starts at one label. The field is editable and also serves as the counter that Imprimir
    // writes back to.
    RxCalcEdit_Total = new QLineEdit(QStringLiteral("1"));
    RxCalcEdit_Total->setObjectName(QStringLiteral("RxCalcEdit_Total"));
    RxCalcEdit_Total->setToolTip(QStringLiteral("Quantidade de Etiquetas que deseja imprimir"));
    RxCalcEdit_Total->setMaximumWidth(80);
    RxCalcEdit_Total->setAlignment(Qt::AlignRight);
    quantidade->addWidget(new QLabel(QStringLiteral("Quantidade")));
    quantidade->addWidget(RxCalcEdit_Total);
    quantidade->addStretch();
    raiz->addLayout(quantidade);
    raiz->addStretch();

    connect(dxBarButton_Imprimir, &QPushButton::clicked, this, &TForm_ImpressaoDeEtiquetasDaEmpresa::Imprimir);
    connect(dxBarButton_Configurar, &QPushButton::clicked, this, &TForm_ImpressaoDeEtiquetasDaEmpresa::Configurar);
    connect(dxBarButton_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // "Ajuda" has no page of its own
    connect(dxBarButton_Ajuda, &QPushButton::clicked, this, [] {});

    // The datasets open once the fields exist, and the two calls after them fill in the first
    // rows. Nothing links a dataset to its fields, so without these calls the window would start
    // blank.
    ClientDataSet_Filial->open();
    ClientDataSet_Formulario->open();
    mostraFilial();
    mostraFormulario();
}

// Copies the current branch into the fields. With the dataset closed or empty every field is
// cleared, so no address of an earlier row stays on screen.
void TForm_ImpressaoDeEtiquetasDaEmpresa::mostraFilial()
{
    data::ClientDataSet &f = *ClientDataSet_Filial;
    const bool tem = f.active() && !f.isEmpty();
    // Returns an empty text when there is no row, before any field is looked up.
    const auto t = [&](const char *c) { return tem ? f.fieldByName(QLatin1String(c))->asString() : QString(); };
    DBEdit_RazaoSocial->setText(t("RazaoSocial"));
    // Joins three columns with single spaces: "RUA", "DAS FLORES" and "120" become "RUA DAS FLORES
    // 120". The outer test on tem keeps the field truly empty without a row; otherwise it would
    // hold the two spaces.
    DBEdit_Endereco->setText(tem ? t("TipoDeEndereco") + u' ' + t("Endereco") + u' ' + t("Numero") : QString());
    DBEdit_Bairro->setText(t("Bairro"));
    DBEdit_Cidade->setText(t("Cidade"));
    DBEdit_Uf->setText(t("Uf"));
    DBEdit_Cep->setText(t("Cep"));
}

// The code shown here is more than information: Imprimir compares this field's text to decide
// whether labels are printed.
void TForm_ImpressaoDeEtiquetasDaEmpresa::mostraFormulario()
{
    data::ClientDataSet &f = *ClientDataSet_Formulario;
    const bool tem = f.active() && !f.isEmpty();
    DBEdit_Formulario->setText(tem ? f.fieldByName(QStringLiteral("CodigoDoFormulario"))->asString() : QString());
    DBEdit_DescricaoDoFormulario->setText(tem ? f.fieldByName(QStringLiteral("Descricao"))->asString() : QString());
}

// Any step other than -2, -1 and 1 goes to the last row, which is how 2 is handled.
void TForm_ImpressaoDeEtiquetasDaEmpresa::Filial(int passo)
{
    data::ClientDataSet &f = *ClientDataSet_Filial;
    switch (passo) {
    case -2: f.first(); break;
    case -1: f.prior(); break;
    case 1: f.next(); break;
    default: f.last(); break;
    }
    mostraFilial();
}

void TForm_ImpressaoDeEtiquetasDaEmpresa::Formulario(bool proximo)
{
    proximo ? ClientDataSet_Formulario->next() : ClientDataSet_Formulario->prior();
    mostraFormulario();
}

// Prints one label per pass and keeps the number still to do in the quantity field. With 3 typed
// and the second label failing, the first pass has written 2 and the failure returns before the
// next subtraction, so the field still says 2 and another click resumes with those. A quantity of
// zero, a negative one, or text that gives no number runs no pass at all.
void TForm_ImpressaoDeEtiquetasDaEmpresa::Imprimir()
{
    // Decided once for the whole run, since neither the form nor the branch is moved inside the
    // loop. The code is trimmed first, so padding around it doesn't matter.
    const bool imprime = DBEdit_Formulario->text().trimmed() == QLatin1String("0001") && !ClientDataSet_Filial->isEmpty();
    // Reads from the branch dataset, which stays on its row during the loop, so all labels of a
    // run carry the same address.
    const print::layout::DataSetLayoutSource fonte(ClientDataSet_Filial);
    int quantidade = int(text::parseNumber(RxCalcEdit_Total->text()).value_or(0));
    while (quantidade > 0) {
        // When imprime is false the call to printLayout is skipped by the short circuit, so that
        // case can't end in the failure message.
        if (imprime && !print::layout::printLayout(EtiquetaDaEmpresa(), fonte, false)) {
            ui::showMessage(QString::fromUtf8("Etiqueta não Impressa"));
            return;
        }
        --quantidade;
        // Written after every label, not once at the end, so that the field is right whenever a
        // later label fails.
        RxCalcEdit_Total->setText(text::format(u"%d", {quantidade}));
    }
}

void TForm_ImpressaoDeEtiquetasDaEmpresa::Configurar() { shell::ConfiguraImpressora(this); }

// F10 steps to the previous branch and F11 to the next, and both end here. Other keys are offered
// to the handler for print screens first; QWidget gets only those it doesn't take.
void TForm_ImpressaoDeEtiquetasDaEmpresa::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_F10 || e->key() == Qt::Key_F11) {
        Filial(e->key() == Qt::Key_F10 ? -1 : 1);
        return;
    }
    if (!TeclaDaTelaDeImpressao(this, e, dxBarButton_Ajuda))
        QWidget::keyPressEvent(e);
}

} // namespace cv::billing
