/*
 * Builds the screen that picks a sender, a recipient, a report kind and an optional period, and
 * prints the matching notes. The constructor creates the widgets and ties the footer's action to
 * Imprimir. Imprimir first freezes the screen's state through escolhas, then reads the notes with
 * it, fills the page header and passes both to imprime. The combo boxes carry meaning by position,
 * so the item order set in the constructor and the index tests in escolhas must change together.
 */
#include "invoices/RelatorioNotasRecebidas.h"
#include "platform/ui/DateEdit.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace cv::invoices {

// The widgets are created without a parent; the layout installed on this window takes them over,
// and Qt then deletes them with it. Both party panels must exist before the footer is built, since
// it receives the sender's panel.
TForm_RelatorioNotasRecebidas::TForm_RelatorioNotasRecebidas(remote::ConnectionBroker *operacional,
                                                             remote::ConnectionBroker *licenca, QWidget *parent)
    : TelaDeNotasRecebidas(operacional, licenca, parent)
{
    setObjectName(QStringLiteral("Form_RelatorioNotasRecebidas"));
    setWindowTitle(QStringLiteral("Relatorio de Notas Recebidas"));
    auto *v = new QVBoxLayout(this);
    auto *escolhas = new QFormLayout;
    // Gives each box its object name along with its items, so it can be found by name.
    auto combo = [](const char *nome, const QStringList &itens) {
        auto *c = new QComboBox;
        c->setObjectName(QLatin1String(nome));
        c->addItems(itens);
        return c;
    };
    // escolhas reads index 0 as Loja and anything else as Fabrica, so a third item would need its
    // own case there.
    RadioGroup_Tipo = combo("RadioGroup_Tipo", {QStringLiteral("Loja"), QStringLiteral("Fábrica")});
    RadioGroup_TipoDeRelatorio = combo("RadioGroup_TipoDeRelatorio", {textoDoTipoDeRelatorio(TipoDeRelatorio::EmDeposito),
                                                                      textoDoTipoDeRelatorio(TipoDeRelatorio::Entregue)});
    RadioGroup_OrdemDeSaida = combo("RadioGroup_OrdemDeSaida", {QStringLiteral("Nota Fiscal"), QStringLiteral("Data Saida/Entrada"),
                                                                QStringLiteral("Minuta/Controle")});
    escolhas->addRow(QStringLiteral("Tipo"), RadioGroup_Tipo);
    escolhas->addRow(QStringLiteral("Tipo de Relatório"), RadioGroup_TipoDeRelatorio);
    escolhas->addRow(QStringLiteral("Ordem de Saída"), RadioGroup_OrdemDeSaida);
    auto *periodo = new QHBoxLayout;
    CheckBox_Inicio = new QCheckBox;
    CheckBox_Inicio->setObjectName(QStringLiteral("CheckBox_Inicio"));
    CheckBox_Fim = new QCheckBox;
    CheckBox_Fim->setObjectName(QStringLiteral("CheckBox_Fim"));
    DateEdit_Inicio = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_Inicio->setObjectName(QStringLiteral("DateEdit_Inicio"));
    DateEdit_Fim = new cv::ui::DateEdit(QDate::currentDate());
    DateEdit_Fim->setObjectName(QStringLiteral("DateEdit_Fim"));
    // The dates start disabled to match the unchecked boxes. The toggled signal fires only on a
    // change, so without this the fields would be editable until a box was first clicked.
    for (QDateEdit *d : {DateEdit_Inicio, DateEdit_Fim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->setEnabled(false);
    }
    connect(CheckBox_Inicio, &QCheckBox::toggled, DateEdit_Inicio, &QWidget::setEnabled);
    connect(CheckBox_Fim, &QCheckBox::toggled, DateEdit_Fim, &QWidget::setEnabled);
    periodo->addWidget(CheckBox_Inicio);
    periodo->addWidget(DateEdit_Inicio);
    periodo->addWidget(new QLabel(QStringLiteral("até")));
    periodo->addWidget(CheckBox_Fim);
    periodo->addWidget(DateEdit_Fim);
    periodo->addStretch();
    escolhas->addRow(QStringLiteral("Período"), periodo);
    v->addLayout(escolhas);
    Remetente = new PainelDaParte(QStringLiteral("Remetente"), QStringLiteral("Remetente"), m_licenca);
    Destinatario = new PainelDaParte(QStringLiteral("Destinatario"), QStringLiteral("Destinatario"), m_licenca);
    v->addWidget(Remetente);
    v->addWidget(Destinatario);
    // the addressees are the sender's
    montaRodape(v, Remetente, [this] { Imprimir(); });
    resize(820, 640);
}

EscolhasNotasRecebidas TForm_RelatorioNotasRecebidas::escolhas() const
{
    EscolhasNotasRecebidas e;
    e.fornecedor = RadioGroup_Tipo->currentIndex() == 0 ? TipoDeFornecedor::Loja : TipoDeFornecedor::Fabrica;
    e.tipo = RadioGroup_TipoDeRelatorio->currentIndex() == 0 ? TipoDeRelatorio::EmDeposito : TipoDeRelatorio::Entregue;
    // The index is cast straight to the enum: the order of the three items must follow the
    // enumerator values, and a new item needs an enumerator at the same position.
    e.ordem = OrdemDeSaida(RadioGroup_OrdemDeSaida->currentIndex());
    // An unticked box leaves that end of the period at its initial value, whatever date the
    // disabled field shows. The two ends are independent, so just one may be set.
    if (CheckBox_Inicio->isChecked())
        e.inicio = DateEdit_Inicio->date();
    if (CheckBox_Fim->isChecked())
        e.fim = DateEdit_Fim->date();
    e.cnpjRemetente = Remetente->parte().Cnpj;
    e.cnpjDestinatario = Destinatario->parte().Cnpj;
    return e;
}

bool TForm_RelatorioNotasRecebidas::Imprimir()
{
    // One snapshot serves both the selection and the header's kind and period, so the page states
    // the choices the notes were read with.
    const EscolhasNotasRecebidas e = escolhas();
    const QList<NotaRecebida> notas = leNotas(selecaoNotasRecebidas(e), QStringLiteral("Aguarde! Pesquisando Notas Fiscais"));
    // Stops before the server's time is asked and before any print set-up.
    if (notas.isEmpty())
        return false;
    CabecalhoNotasRecebidas cab;
    cab.dataHora = dataHoraDoServidor();
    cab.tipo = e.tipo;
    cab.inicio = e.inicio;
    cab.fim = e.fim;
    cab.remetente = Remetente->parte();
    cab.destinatario = Destinatario->parte();
    const QString tipo = textoDoTipoDeRelatorio(e.tipo).trimmed();
    // The lambda holds `cab` and `notas` by reference, so it must run before this method returns.
    // `passo` is handed on to the page routine. The trimmed kind goes into both texts, and the
    // sender's name into the first.
    return imprime(
        109, [&](print::TextJob &job, const std::function<void()> &passo) { imprimeNotasRecebidas(job, cab, notas, passo); },
        tipo + QStringLiteral(" - ") + cab.remetente.RazaoSocial.trimmed(), QStringLiteral("Segue Anexo a Cópia do Relatório de ") + tipo);
}

} // namespace cv::invoices
