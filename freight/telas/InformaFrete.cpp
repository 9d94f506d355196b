/*
 * Turns typed freight amounts into tax, base and total, and runs the dialog where they are typed.
 * informa gets the tax and its rate from aliquotasDoFreteInformado, hands them to prepara, shows
 * the dialog and takes the figures from resultado. The edits themselves hold the working figures:
 * recalcula reads them through resultado, has recalculaFreteInformado compute, and writes the
 * results back. prepara must come before the user types, since it sets the tax, the note and the
 * shipment figures that the percentages apply to.
 */
#include "freight/telas/InformaFrete.h"

#include "freight/Instalacao.h"
#include "freight/LeitorDoPrograma.h"
#include "freight/NotaEmLancamento.h"
#include "freight/TabelaDeFrete.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cv::freight {

namespace {

double cents(double x) { return cv::text::roundMoney(x); }

// Ties an edit's object name to its caption and to the TFrete member it shows, so one loop can
// build, fill or read all the edits of a table.
struct Componente {
    const char *nome;
    const char *rotulo;
    double TFrete::*membro;
};

// The fifteen components and the tax fields, with their captions.
const Componente kComponentes[] = {
    {"Edit_FretePeso", "% / Frete Peso", &TFrete::FretePeso},
    {"Edit_FretePercentual", "Frete Percentual", &TFrete::FretePercentual},
    {"Edit_FreteValor", "% / Frete Valor", &TFrete::FreteValor},
    {"Edit_FretePesoExcedente", "Peso Excedente", &TFrete::FretePesoExcedente},
    {"Edit_FreteCat", "Cat", &TFrete::FreteCat},
    {"Edit_FreteDespacho", "Despacho/Ademe", &TFrete::FreteDespacho},
    {"Edit_FreteGris", "% / Gris", &TFrete::FreteGris},
    {"Edit_FreteAdeme", "% / Ademe", &TFrete::FreteAdeme},
    {"Edit_FretePedagio", "Pedagio", &TFrete::FretePedagio},
    {"Edit_FreteSeguro", "Seguro", &TFrete::FreteSeguro},
    {"Edit_FreteTaxas", "Taxas", &TFrete::FreteTaxas},
    {"Edit_FretePorNotaFiscal", "Frete por N Fiscal", &TFrete::FretePorNotaFiscal},
    {"Edit_FreteColeta", "Taxa de Coleta", &TFrete::FreteColeta},
    {"Edit_FreteEntrega", "Taxa de Entrega", &TFrete::FreteEntrega},
    {"Edit_FreteOutros", "Outros", &TFrete::FreteOutros},
};
// The two rates are inputs although they sit in this table: recalcula skips them by name when it
// writes the results back.
const Componente kImposto[] = {
    {"Edit_FreteIcmsIss", "Outros/Icms/Iss", &TFrete::FreteIcmsIss},
    {"Edit_FreteBaseDeCalculo", "Base de Calculo", &TFrete::FreteBaseDeCalculo},
    {"Edit_FreteIcms", "Icms", &TFrete::FreteIcms},
    {"Edit_FreteIss", "Iss", &TFrete::FreteIss},
    {"Edit_FreteTotal", "Total do Frete", &TFrete::FreteTotal},
    {"Edit_FreteAliquotaIcms", "Alíquota/Icms", &TFrete::FreteAliquotaIcms},
    {"Edit_FreteAliquotaIss", "Alíquota/Iss", &TFrete::FreteAliquotaIss},
};
// In the order of the rows 0, 2, 6 and 7 of kComponentes, the amounts these percentages price.
const char *const kPercentuais[] = {"Edit_PercentualPeso", "Edit_PercentualValor", "Edit_PercentualGris", "Edit_PercentualAdeme"};

const QString kObservacaoSimples =
    QStringLiteral("DOC. EMITIDO P/ OPTANTE PELO SIMPLES NACIONAL - NAO GERA CREDITO FISCAL DE ICMS");
const QString kObservacaoIsento = QStringLiteral("NAO INCIDENCIA DO ICMS ARTIGO 7 INCISO XIII DO RICMS/SP");
const QString kObservacaoMinuta =
    QStringLiteral("DOC.EMITIDO SOMENTE P/COBRANCA SERV. TRANSP. PRESTADO CARATER SUBCONTRATADO ART.205-INC 11 RICMS/2000");

bool sim(const QString &t) { return t.trimmed() == QLatin1String("SIM"); }

} // namespace

// Percentages are applied first because the amounts they give enter the sum that is taxed. A
// percentage of zero leaves the typed amount as it is.
void recalculaFreteInformado(TFrete &f, bool icms, ModoDoIcms modo, bool cotacao, const PercentuaisDoFrete &pct,
                             const BaseDoFreteInformado &base, bool baseIgualTotal)
{
    // A cubed weight other than zero replaces the real weight, even when it is the smaller one:
    // cubed 200 at 5 % gives 10.00 whatever the real weight.
    if (pct.peso > 0)
        f.FretePeso = cents((base.pesoCubado != 0 ? base.pesoCubado : base.peso) * pct.peso / 100);
    if (pct.valor > 0)
        f.FreteValor = cents(base.totalDaNota * pct.valor / 100);
    if (pct.gris > 0)
        f.FreteGris = cents(base.totalDaNota * pct.gris / 100);
    if (pct.ademe > 0)
        f.FreteAdeme = cents(base.totalDaNota * pct.ademe / 100);

    // In this case the typed ICMS is the input, so the function returns before the general path
    // would overwrite it with a tax computed from the components. The invoice dialog does not come
    // through here; it reaches the same idea with a rate of 100.
    if (cotacao && modo == ModoDoIcms::ComplementoIcms) {
        // The typed ICMS is the whole document.
        f.FreteTotal = f.FreteIcms;
        f.FreteBaseDeCalculo = f.FreteIcms;
        f.FreteIcmsIss = 0;
        return;
    }
    const double r = icms ? f.FreteAliquotaIcms : f.FreteAliquotaIss;
    const double u = f.somaDosComponentes();
    double imposto = 0;
    if (r > 0) {
        // A rate of 100 % or more has no price to add it on top of: the typed freight is the tax.
        if (modo == ModoDoIcms::MaisIcmsIss && r < 100) {
            // The tax is part of the final price, so the sum is divided by what the rate leaves:
            // 880.00 at 12 % is 880 / 0.88 = 1000.00, a tax of 120.00. Only the tax is rounded,
            // and the total is sum plus tax, so the printed parts add up.
            imposto = cents(u / ((100 - r) / 100) - u);
            f.FreteIcmsIss = imposto;
            f.FreteTotal = u + imposto;
        } else {
            // Here the typed freight already contains the tax: 880.00 at 12 % holds 105.60 and the
            // total stays 880.00. At 100 % the tax equals the whole sum.
            imposto = cents(u - u * ((100 - r) / 100));
            f.FreteIcmsIss = 0;
            f.FreteTotal = u;
        }
        // With 120.00 added on top of 880.00 the base is 1000.00 when baseIgualTotal is set and
        // 880.00 when not. In the other modes FreteIcmsIss is 0, so both choices give the total.
        f.FreteBaseDeCalculo = baseIgualTotal ? f.FreteTotal : f.FreteTotal - f.FreteIcmsIss;
    } else {
        // Without a rate there is no tax and no base, whatever the mode; the total is the plain
        // sum.
        f.FreteIcmsIss = 0;
        f.FreteTotal = u;
        f.FreteBaseDeCalculo = 0;
    }
    // The tax goes to one of the two fields and the other is cleared, so a figure left from before
    // cannot stay beside it.
    f.FreteIcms = icms ? imposto : 0;
    f.FreteIss = icms ? 0 : imposto;
}

// The order of the steps is the precedence of the rules: ISS for a service inside one city, then
// the ICMS of the two states, the CFOP, the Simples option and the state exemptions. A rate of the
// payer's own outranks all the ICMS steps.
std::optional<AliquotasInformadas> aliquotasDoFreteInformado(const EntradaInformaFrete &e, bool cotacao,
                                                             LeitorDeTabelaDeFrete &leitor, const shell::TConfig &c)
{
    AliquotasInformadas a;
    const bool mesmaCidade = e.UfDe + e.CidadeDe == e.UfAte + e.CidadeAte;
    if (mesmaCidade && sim(e.NotaFiscalServico)) {
        a.icms = false;
        // A city without an ISS rate still opens the dialog, with rate 0; a missing ICMS row below
        // ends with nullopt instead.
        a.aliquotaIss = leitor.aliquotaDeIss(e.UfDe, e.CidadeDe).value_or(0);
        return a;
    }
    (void)cotacao;   // both dialogs reach ICMS on the same condition; only the order of the tests differs
    const auto aliquotas = leitor.icms(e.UfDe, e.UfAte);
    if (!aliquotas)
        return std::nullopt;
    const QString cfop = e.Cfop.left(3);
    a.aliquotaIcms = cfop == QLatin1String("357") ? aliquotas->AliquotaNaoContribuinte : aliquotas->AliquotaContribuinte;
    if (cfop == QLatin1String("351"))
        a.aliquotaIcms = 0;
    // Presence is what counts here, not the amount: a rate of 0 found for the payer also replaces
    // the general one and keeps the Simples rule from running.
    const std::optional<double> propria = leitor.icmsDiferenciado(e.CnpjResponsavelPeloFrete.trimmed());
    if (propria)
        a.aliquotaIcms = *propria;

    // For a company opting for the Simples the rate is 0, with a note saying so unless the
    // installation leaves it out. It is called where the payer has no rate of its own.
    auto simples = [&] {
        if (!sim(c.OptanteSimplesNacional))
            return;
        a.aliquotaIcms = 0;
        a.observacao = instalacao::semObservacaoDoSimples(c) ? QString() : kObservacaoSimples;
    };
    // When both CFOP and the other party's classification are 351, the function ends here and the
    // state rules below are not applied.
    if (cfop == QLatin1String("351") && e.ClassificacaoDaOutraParte.trimmed() == QLatin1String("351")) {
        if (!propria)
            simples();
        else
            a.observacao.clear();
        return a;
    }
    if (!propria)
        simples();
    const QString uf = c.Uf.trimmed();
    // Carriage wholly inside PR by a company of PR: the rate goes to 0, and this note takes the
    // place of a Simples note set above.
    if (uf == QLatin1String("PR") && e.UfRemetente == QLatin1String("PR") && e.UfDestinatario == QLatin1String("PR")) {
        a.aliquotaIcms = 0;
        a.observacao = QStringLiteral("ISENTO ICMS CONF ARTIGO 1 DECRETO 3085/04");
    }
    // For a company of BA with CIF freight sent from BA the rate is 0 either way; the destination
    // decides which legal note is printed.
    if (uf == QLatin1String("BA") && e.CifFob.trimmed() == QLatin1String("CIF")) {
        if (e.UfRemetente == QLatin1String("BA") && e.UfDestinatario == QLatin1String("BA")) {
            a.aliquotaIcms = 0;
            a.observacao = QStringLiteral("DISPENSA LANC/PAGTO ICMS SOBRE TRANSP.CARGA CONF.ART 1º PARAG, 7º RICMS-BA");
        } else if (e.UfRemetente == QLatin1String("BA")) {
            a.aliquotaIcms = 0;
            a.observacao = QStringLiteral("SUB.TRIB. ART. 382 do RICMS/BA PARA OS TRANSPORTES FORA DO ESTADO");
        }
    }
    // Has to stay after the state rules, which may have set the rate to 0.
    if (propria)
        a.aliquotaIcms = *propria;
    return a;
}

TForm_NotaFiscalFrete::TForm_NotaFiscalFrete(bool cotacao, QWidget *parent) : QDialog(parent), m_cotacao(cotacao)
{
    setObjectName(cotacao ? QStringLiteral("Form_NotaFiscalFreteCotacao") : QStringLiteral("Form_NotaFiscalFrete"));
    setWindowTitle(QStringLiteral("Cálculo do frete"));
    auto *raiz = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    // Registers each edit in m_edits under its object name, where edit, valor and poe look it up.
    auto novoEdit = [this](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(110);
        m_edits.insert(QLatin1String(nome), e);
        return e;
    };
    int linha = 0;
    for (const Componente &c : kComponentes) {
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), this), linha, 0);
        QLineEdit *e = novoEdit(c.nome);
        g->addWidget(e, linha, 1);
        // textEdited comes from the user's typing and not from setText, so the values poe writes
        // do not start another calculation.
        connect(e, &QLineEdit::textEdited, this, [this] { recalcula(); });
        ++linha;
    }
    // percentages beside the amounts they price
    const int linhaDoPercentual[] = {0, 2, 6, 7};
    // The rows are fixed numbers, so inserting or moving a line of kComponentes means changing
    // them too.
    for (int i = 0; i < 4; ++i) {
        QLineEdit *e = novoEdit(kPercentuais[i]);
        e->setMaximumWidth(60);
        g->addWidget(e, linhaDoPercentual[i], 2);
        g->addWidget(new QLabel(QStringLiteral("%"), this), linhaDoPercentual[i], 3);
        connect(e, &QLineEdit::textEdited, this, [this] { recalcula(); });
    }
    int l2 = 0;
    for (const Componente &c : kImposto) {
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), this), l2, 4);
        g->addWidget(novoEdit(c.nome), l2, 5);
        ++l2;
    }
    // Waits for the end of the editing because recalcula rewrites this field, which would reformat
    // the text under the cursor at each key. The rate is not rewritten, so it can follow every
    // key.
    connect(edit(QStringLiteral("Edit_FreteIcms")), &QLineEdit::editingFinished, this, [this] { recalcula(); });
    connect(edit(QStringLiteral("Edit_FreteAliquotaIcms")), &QLineEdit::textEdited, this, [this] { recalcula(); });

    auto *grupo = new QGroupBox(this);
    grupo->setObjectName(QStringLiteral("RadioGroup_Icms"));
    auto *gl = new QVBoxLayout(grupo);
    RadioGroup_Icms = new QButtonGroup(this);
    QStringList itens{QStringLiteral("Mais Icms/Iss"), QStringLiteral("Frete Final"), QStringLiteral("Icms Antecipado"),
                      QStringLiteral("Complemento  ICMS")};
    // The button ids are the positions in this list and are cast to ModoDoIcms, so the order must
    // match the enum. The quotation has no button for the fifth mode.
    if (!cotacao)
        itens << QStringLiteral("Informar Alíquota de ICMS");
    for (int i = 0; i < itens.size(); ++i) {
        auto *r = new QRadioButton(itens[i], grupo);
        RadioGroup_Icms->addButton(r, i);
        gl->addWidget(r);
    }
    RadioGroup_Icms->button(0)->setChecked(true);
    // idClicked answers to clicks and not to setChecked, so prepara and setModo can move the
    // selection without coming back here.
    connect(RadioGroup_Icms, &QButtonGroup::idClicked, this, [this](int id) { setModo(ModoDoIcms(id)); });
    g->addWidget(grupo, l2, 4, 6, 2);
    raiz->addLayout(g);

    auto *baixo = new QHBoxLayout;
    CheckBox_Isento = new QCheckBox(cotacao ? QStringLiteral("Isento de ICMS Revistas...") : QStringLiteral("Isento de ICMS"), this);
    CheckBox_Isento->setObjectName(QStringLiteral("CheckBox_Isento"));
    CheckBox_Isento->setVisible(instalacao::isentoDeIcmsNoFreteInformado(shell::Config()) || cotacao);
    connect(CheckBox_Isento, &QCheckBox::toggled, this, [this](bool b) { isento(b); });
    auto *vrkBotao = new QPushButton(QStringLiteral("VRK"), this);
    vrkBotao->setObjectName(QStringLiteral("BitBtn_Vrk"));
    connect(vrkBotao, &QPushButton::clicked, this, [this] { vrk(); });
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn_Ok"));
    auto *sair = new QPushButton(QStringLiteral("&Sair"), this);
    sair->setObjectName(QStringLiteral("BitBtn_Sair"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in an amount presses no button: it would take "VRK" and drop the ICMS unseen.
    for (QPushButton *b : {vrkBotao, ok, sair})
        b->setAutoDefault(false);
    baixo->addWidget(CheckBox_Isento);
    baixo->addWidget(vrkBotao);
    baixo->addStretch();
    baixo->addWidget(ok);
    baixo->addWidget(sair);
    raiz->addLayout(baixo);
    // Last, because it reads the selected mode and touches edits of both tables, which must exist
    // by now.
    trava();
}

// Null for a name that was never registered.
QLineEdit *TForm_NotaFiscalFrete::edit(const QString &objectName) const { return m_edits.value(objectName); }

// Empty or unreadable text counts as 0, so a half-typed amount does not stop the calculation.
double TForm_NotaFiscalFrete::valor(const char *nome) const
{
    const QLineEdit *e = m_edits.value(QLatin1String(nome));
    return e ? cv::text::parseNumber(e->text().trimmed()).value_or(0) : 0;
}

// Writes with two decimals, and that text is what valor reads back later. It works on read-only
// edits too, as the lock concerns the user alone.
void TForm_NotaFiscalFrete::poe(const char *nome, double v)
{
    if (QLineEdit *e = m_edits.value(QLatin1String(nome)))
        e->setText(cv::text::formatFloat(u"0.00", v));
}

// Can be called again on the same dialog: the percentages, the tick and the mode all go back to
// their starting state.
void TForm_NotaFiscalFrete::prepara(const TFrete &atual, const AliquotasInformadas &a, const BaseDoFreteInformado &base)
{
    m_base = base;
    m_icms = a.icms;
    m_tipo = a.icms ? QStringLiteral("ICMS") : QStringLiteral("ISS");
    m_observacao = a.observacao;
    TFrete f = atual;
    // The rate just found replaces the one of the tax that applies; the other tax keeps the rate
    // stored in the bill.
    f.FreteAliquotaIcms = a.icms ? a.aliquotaIcms : atual.FreteAliquotaIcms;
    f.FreteAliquotaIss = a.icms ? atual.FreteAliquotaIss : a.aliquotaIss;
    // Holds off recalcula and isento while the edits are half filled.
    m_recalculando = true;
    for (const Componente &c : kComponentes)
        poe(c.nome, f.*c.membro);
    for (const Componente &c : kImposto)
        poe(c.nome, f.*c.membro);
    // Zero percentages let the loaded amounts stand; a positive one would replace its amount in
    // the recalcula below.
    for (const char *p : kPercentuais)
        m_edits.value(QLatin1String(p))->setText(QStringLiteral("0,00"));
    CheckBox_Isento->setChecked(false);
    m_recalculando = false;
    RadioGroup_Icms->button(0)->setChecked(true);
    // Set by hand because setChecked does not pass through setModo. A whole-tax mode remembered
    // here would make the next change of mode bring back a rate saved for the earlier figures.
    m_modoAnterior = ModoDoIcms::MaisIcmsIss;
    trava();
    recalcula();
}

// With nothing selected checkedId is -1, which becomes the first mode.
ModoDoIcms TForm_NotaFiscalFrete::modo() const { return ModoDoIcms(std::max(0, RadioGroup_Icms->checkedId())); }

// Decides from the mode and the dialog which edits accept typing; to be called after each change
// of mode.
void TForm_NotaFiscalFrete::trava()
{
    const ModoDoIcms m = modo();
    const bool complemento = m == ModoDoIcms::ComplementoIcms || m == ModoDoIcms::InformarAliquota;
    // In the whole-tax modes the invoice leaves the weight amount open, to carry the tax being
    // typed. The quotation locks all the components, since there the ICMS itself is typed.
    for (const Componente &c : kComponentes)
        m_edits.value(QLatin1String(c.nome))->setReadOnly(complemento && (m_cotacao || QByteArray(c.nome) != "Edit_FretePeso"));
    // One installation may type the ICMS rate in any mode; elsewhere that takes the quotation in a
    // whole-tax mode.
    const bool aliquotaLivre = instalacao::nome(shell::Config()) == QLatin1String("FELQUIRO");
    edit(QStringLiteral("Edit_FreteAliquotaIcms"))->setReadOnly(!(aliquotaLivre || (m_cotacao && complemento)));
    edit(QStringLiteral("Edit_FreteAliquotaIss"))->setReadOnly(true);
    edit(QStringLiteral("Edit_FreteIss"))->setReadOnly(true);
    edit(QStringLiteral("Edit_FreteIcms"))->setReadOnly(!(m_cotacao && complemento));
    for (const char *k : {"Edit_FreteIcmsIss", "Edit_FreteBaseDeCalculo", "Edit_FreteTotal"})
        edit(QLatin1String(k))->setReadOnly(true);
}

// Serves clicks and calls from code alike. In the invoice the whole-tax modes work by putting the
// rate at 100, so the real rate is kept aside and returned on leaving them.
void TForm_NotaFiscalFrete::setModo(ModoDoIcms m)
{
    auto todoImposto = [](ModoDoIcms x) { return x == ModoDoIcms::ComplementoIcms || x == ModoDoIcms::InformarAliquota; };
    // Read before m_modoAnterior is overwritten on the next line.
    const bool vinhaDeTodoImposto = todoImposto(m_modoAnterior);
    m_modoAnterior = m;
    if (QAbstractButton *b = RadioGroup_Icms->button(int(m)))
        b->setChecked(true);
    if (!m_cotacao && todoImposto(m)) {
        // Saved on entering from an ordinary mode only. From 12, "Complemento  ICMS" saves 12 and
        // shows 100; going on to "Informar Alíquota de ICMS" must not save that 100, so "Frete
        // Final" afterwards brings back 12.
        if (!vinhaDeTodoImposto)
            m_aliquotaIcms = valor("Edit_FreteAliquotaIcms");
        poe("Edit_FreteAliquotaIcms", 100);   // the whole typed freight is tax
    } else if (!m_cotacao && vinhaDeTodoImposto) {
        poe("Edit_FreteAliquotaIcms", m_aliquotaIcms);   // the rate it had before
    }
    trava();
    recalcula();
}

// One pass from the edits through the calculation and back to the edits. The flag keeps a pass
// from starting inside another, or while prepara is filling.
void TForm_NotaFiscalFrete::recalcula()
{
    if (m_recalculando)
        return;
    m_recalculando = true;
    TFrete f = resultado();
    const PercentuaisDoFrete pct{valor("Edit_PercentualPeso"), valor("Edit_PercentualValor"), valor("Edit_PercentualGris"),
                                 valor("Edit_PercentualAdeme")};
    recalculaFreteInformado(f, m_icms, modo(), m_cotacao, pct, m_base, sim(shell::Config().BaseIcmsIgualFreteTotal));
    // Amounts without a percentage are not written back, so what the user is typing keeps its text
    // and cursor.
    if (pct.peso > 0)
        poe("Edit_FretePeso", f.FretePeso);
    if (pct.valor > 0)
        poe("Edit_FreteValor", f.FreteValor);
    if (pct.gris > 0)
        poe("Edit_FreteGris", f.FreteGris);
    if (pct.ademe > 0)
        poe("Edit_FreteAdeme", f.FreteAdeme);
    // The rates stay as typed for the same reason; every other tax field is a result and is
    // refreshed.
    for (const Componente &c : kImposto)
        if (QByteArray(c.nome) != "Edit_FreteAliquotaIcms" && QByteArray(c.nome) != "Edit_FreteAliquotaIss")
            poe(c.nome, f.*c.membro);
    m_recalculando = false;
}

// Starts from a fresh TFrete, so members outside the two tables keep their defaults, apart from
// the document type and the note that prepara stored.
TFrete TForm_NotaFiscalFrete::resultado() const
{
    TFrete f;
    for (const Componente &c : kComponentes)
        f.*c.membro = valor(c.nome);
    for (const Componente &c : kImposto)
        f.*c.membro = valor(c.nome);
    f.TipoDeDocumento = m_tipo;
    f.ObservacaoDoIcms = m_observacao;
    return f;
}

// With the ICMS rate at 0 an ICMS bill's total falls to the sum of the components and its base to
// 0. The ISS rate is not touched.
void TForm_NotaFiscalFrete::vrk()
{
    poe("Edit_FreteAliquotaIcms", 0);
    poe("Edit_FreteIcms", 0);
    recalcula();
    poe("Edit_FreteAliquotaIcms", 0);
    poe("Edit_FreteIcms", 0);
}

// Unticking changes nothing: the rate and the note remain as they are until prepara runs again.
void TForm_NotaFiscalFrete::isento(bool marcado)
{
    // toggled also fires on setChecked, so the untick made by prepara arrives here and must not
    // act.
    if (!marcado || m_recalculando)
        return;
    m_observacao = kObservacaoIsento;
    poe("Edit_FreteAliquotaIcms", 0);
    poe("Edit_FreteIcms", 0);
    recalcula();
}

void TForm_NotaFiscalFrete::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        // The error ends in a message here, since an exception must not pass through Qt's event
        // handling.
        try {
            shell::CapturaTela(this);
        } catch (const std::exception &erro) {
            cv::ui::showMessage(QString::fromUtf8(erro.what()));
        }
        return;
    }
    QDialog::keyPressEvent(e);
}

namespace {

// Common body of both dialogs. resultado is assigned at the very end, so after a cancel, a missing
// ICMS row or an error the caller's figures are as they were.
bool informa(const EntradaInformaFrete &e, const BaseDoFreteInformado &base, TFrete &resultado, LeitorDeTabelaDeFrete *leitor,
             bool cotacao)
{
    const shell::TConfig &c = shell::Config();
    try {
        // Taken inside the try, so a failure to get the default reader is shown like any other
        // error.
        LeitorDeTabelaDeFrete &l = leitor ? *leitor : leitorOperacional();
        const auto aliquotas = aliquotasDoFreteInformado(e, cotacao, l, c);
        if (!aliquotas)
            return false;
        std::unique_ptr<TForm_NotaFiscalFrete> d;
        if (cotacao)
            d = std::make_unique<TForm_NotaFiscalFreteCotacao>();
        else
            d = std::make_unique<TForm_NotaFiscalFrete>();
        d->prepara(e.atual, *aliquotas, base);
        if (cv::ui::runModal(*d) != QDialog::Accepted)
            return false;
        TFrete f = d->resultado();
        f.FreteTotalSubstituicao = 0;
        // Invoice only, with an entry open whose series is MINUTA: this note replaces the one from
        // the rates or from the exemption tick. The pointer is tested before the series is read.
        if (!cotacao && instalacao::observacaoDeMinutaSubcontratada(c) && notaEmLancamento()
            && notaEmLancamento()->SerieDoConhecimento().trimmed() == QLatin1String("MINUTA"))
            f.ObservacaoDoIcms = kObservacaoMinuta;
        resultado = f;
        return true;
    } catch (const std::exception &erro) {
        cv::ui::showMessage(QString::fromUtf8(erro.what()));
        return false;
    }
}

} // namespace

bool InformaFrete(const EntradaInformaFrete &e, const BaseDoFreteInformado &base, TFrete &resultado, LeitorDeTabelaDeFrete *leitor)
{
    return informa(e, base, resultado, leitor, false);
}

bool InformaFreteCotacao(const EntradaInformaFrete &e, const BaseDoFreteInformado &base, TFrete &resultado,
                         LeitorDeTabelaDeFrete *leitor)
{
    return informa(e, base, resultado, leitor, true);
}

} // namespace cv::freight
