/*
 * Runs the ICMS report window, in a plain form and a value-band form, from the filters on screen
 * to the printed pages. One shared constructor builds both forms, and the flag it stores decides
 * which controls exist and which paths later methods may take. Printing gathers the filters into
 * query parameters and an options record, reads the branch, the bills and the summary's keys
 * through the window's own data sets, and then hands plain lists to the report engine. All remote
 * reading ends before the print job is created, so a failed query leaves no half-printed report.
 * The free functions at the end build the period, series and branch inputs and register both
 * screens.
 */
#include "tax/icms/RelatorioDeIcmsNovo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/MolduraDosRelatorios.h"
#include "shell/PainelDePesquisa.h"
#include "shell/PesquisaCliente.h"
#include "shell/Processa.h"
#include "exports/Consultas.h"
#include "tax/Consultas.h"
#include "tax/Instalacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::tax::icms {

namespace {

QString u8(const char *s) { return QString::fromUtf8(s); }
data::Param texto(const char *nome, const QString &v) { return data::Param{QLatin1String(nome), v, data::FieldType::String}; }
// The field pointer is used without a check, here and in the numeric twin below, so the name must
// be a column of the selection that is open.
QString campo(const data::ClientDataSet &ds, const char *nome) { return ds.fieldByName(QLatin1String(nome))->asString(); }
double valor(const data::ClientDataSet &ds, const char *nome) { return ds.fieldByName(QLatin1String(nome))->asFloat(); }

// The data set gets the window as its parent and is freed with it, so no method deletes one. The
// broker chosen here decides which server connection its later queries use.
data::ClientDataSet *conjunto(QObject *dono, const char *nome, remote::ConnectionBroker *broker)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    return ds;
}

// Closing comes first because the same data set is opened again on later prints and lookups. The
// parameters follow the command text they belong to, and both must be in place before the open. A
// data::RemoteError passes through to the caller, so calls sit inside a try block.
void abre(data::ClientDataSet &ds, const QString &sql, const data::Params &params)
{
    ds.close();
    ds.setCommandText(sql);
    for (const data::Param &p : params)
        ds.setParam(p.name, p.value);
    ds.open();
}

QDateEdit *novaData(QWidget *pai, const char *nome)
{
    auto *d = new ui::DateEdit(QDate::currentDate(), pai);
    d->setObjectName(QLatin1String(nome));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QPushButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

}  // namespace

TForm_RelatorioDeIcmsNovo::TForm_RelatorioDeIcmsNovo(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional, QWidget *parent)
    : TForm_RelatorioDeIcmsNovo(false, licenca, operacional, parent)
{
}

TForm_RelatorioDeIcmsCabrunel::TForm_RelatorioDeIcmsCabrunel(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                             QWidget *parent)
    : TForm_RelatorioDeIcmsNovo(true, licenca, operacional, parent)
{
}

// Shared by both public constructors. With comFaixas set, the payer filter, the factor and the
// CNPJ or destination choice are not created, so code that touches those controls must test
// m_comFaixas first or be reachable from the plain form alone.
TForm_RelatorioDeIcmsNovo::TForm_RelatorioDeIcmsNovo(bool comFaixas, remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                     QWidget *parent)
    : QWidget(parent), m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca"))),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional"))), m_comFaixas(comFaixas)
{
    setObjectName(comFaixas ? QStringLiteral("Form_RelatorioDeIcmsCabrunel") : QStringLiteral("Form_RelatorioDeIcmsNovo"));
    setWindowTitle(comFaixas ? QStringLiteral("Relatorio de Icms - Cabrunel") : QStringLiteral("Relatorio de Icms"));
    // Closing the window deletes it together with its child controls and data sets, so it has to
    // live on the heap, as the registered factories create it.
    setAttribute(Qt::WA_DeleteOnClose);

    ClientDataSet_Filial = conjunto(this, "ClientDataSet_Filial", m_operacional);
    ClientDataSet_Fil = conjunto(this, "ClientDataSet_Fil", m_operacional);
    ClientDataSet_Ctrc = conjunto(this, "ClientDataSet_Ctrc", m_operacional);
    ClientDataSet_Resumo = conjunto(this, "ClientDataSet_Resumo", m_operacional);
    ClientDataSet_CtrcNF = conjunto(this, "ClientDataSet_CtrcNF", m_operacional);
    // The payer lookup goes through the licence connection, while the other data sets use the
    // operational one.
    ClientDataSet_Cliente = conjunto(this, "ClientDataSet_Cliente", m_licenca);
    ClientDataSet_Valores = conjunto(this, "ClientDataSet_Valores", m_operacional);

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    dxBarButton_Imprimir = botao(this, "dxBarButton_Imprimir", u8("Imprimir"));
    dxBarButton_Imprimir->setToolTip(u8("Imprimir Relatório"));
    dxBarButton_Ajuda = botao(this, "dxBarButton_Ajuda", u8("Ajuda"));
    dxBarButton_Fechar = botao(this, "dxBarButton_Fechar", u8("&Fechar"));
    barra->addWidget(dxBarButton_Imprimir);
    barra->addWidget(dxBarButton_Ajuda);
    barra->addWidget(dxBarButton_Fechar);
    barra->addStretch(1);
    raiz->addLayout(barra);

    auto *grade = new QGridLayout;
    if (!comFaixas) {
        CheckBox_Todos = new QCheckBox(u8("Todos os Clientes"), this);
        CheckBox_Todos->setObjectName(QStringLiteral("CheckBox_Todos"));
        CheckBox_Todos->setChecked(true);
        MaskEdit_Cliente = new ui::MaskEdit(this);
        MaskEdit_Cliente->setObjectName(QStringLiteral("MaskEdit_Cliente"));
        MaskEdit_Cliente->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
        MaskEdit_Cliente->setCnpjCpf(true);
        SpeedButton_Pesquisa = new QToolButton(this);
        SpeedButton_Pesquisa->setObjectName(QStringLiteral("SpeedButton_Pesquisa"));
        SpeedButton_Pesquisa->setText(QStringLiteral("..."));
        SpeedButton_Pesquisa->setAutoRaise(true);
        SpeedButton_Pesquisa->setToolTip(u8("Clique aqui para localizar o Cliente"));
        Edit_RazaoSocial = new QLineEdit(this);
        Edit_RazaoSocial->setObjectName(QStringLiteral("Edit_RazaoSocial"));
        Edit_RazaoSocial->setReadOnly(true);
        for (QWidget *w : std::initializer_list<QWidget *>{MaskEdit_Cliente, SpeedButton_Pesquisa, Edit_RazaoSocial})
            w->setEnabled(false);
        auto *cliente = new QHBoxLayout;
        cliente->addWidget(MaskEdit_Cliente);
        cliente->addWidget(SpeedButton_Pesquisa);
        cliente->addWidget(Edit_RazaoSocial, 1);
        grade->addWidget(CheckBox_Todos, 0, 0);
        grade->addLayout(cliente, 0, 1, 1, 3);
    }

    ComboBox_Origem = new QComboBox(this);
    ComboBox_Origem->setObjectName(QStringLiteral("ComboBox_Origem"));
    ComboBox_Relatorio = new QComboBox(this);
    ComboBox_Relatorio->setObjectName(QStringLiteral("ComboBox_Relatorio"));
    // The index in this list is cast straight to OrdemDoIcms, so the texts must keep the order of
    // the enum. The value-band form takes indexes 0 to 3, which drops OrigemDestino (4) from the
    // end and leaves the other numbers unchanged.
    ComboBox_Relatorio->addItems(comFaixas ? textosDasOrdens().mid(0, 4) : textosDasOrdens());
    grade->addWidget(new QLabel(u8("Filial Origem"), this), 1, 0);
    grade->addWidget(ComboBox_Origem, 1, 1);
    grade->addWidget(new QLabel(u8("Tipo Relatório"), this), 1, 2);
    grade->addWidget(ComboBox_Relatorio, 1, 3);

    // The two date members are passed by reference and receive their controls here, so they are
    // not usable before this call.
    auto *periodo = periodoDoIcms(this, DateEdit_Inicial, DateEdit_Final);
    Edit_Serie = serieDoIcms(this);
    grade->addWidget(new QLabel(u8("Período"), this), 2, 0);
    grade->addLayout(periodo, 2, 1);
    grade->addWidget(new QLabel(u8("Série"), this), 2, 2);
    grade->addWidget(Edit_Serie, 2, 3);

    if (!comFaixas) {
        Label_Percentual = new QLabel(u8("% de Impressão Vlr Frete"), this);
        Label_Percentual->setObjectName(QStringLiteral("Label_Percentual"));
        CurrencyEdit_Fator = new QDoubleSpinBox(this);
        CurrencyEdit_Fator->setObjectName(QStringLiteral("CurrencyEdit_Fator"));
        CurrencyEdit_Fator->setDecimals(0);
        CurrencyEdit_Fator->setRange(0, 1000);
        CurrencyEdit_Fator->setPrefix(QStringLiteral("%"));
        CurrencyEdit_Fator->setValue(100);
        // The factor starts hidden at 100 percent; Ctrl+P in keyPressEvent reveals it where the
        // installation allows it.
        Label_Percentual->setVisible(false);
        CurrencyEdit_Fator->setVisible(false);
        grade->addWidget(Label_Percentual, 3, 0);
        grade->addWidget(CurrencyEdit_Fator, 3, 1);
    }
    raiz->addLayout(grade);

    if (!comFaixas) {
        Panel_CnpjOuDestino = new QWidget(this);
        Panel_CnpjOuDestino->setObjectName(QStringLiteral("Panel_CnpjOuDestino"));
        RadioButton_Cnpj = new QRadioButton(u8("Imprime CNPJ ?"), Panel_CnpjOuDestino);
        RadioButton_Cnpj->setObjectName(QStringLiteral("RadioButton_Cnpj"));
        RadioButton_CidadeDestino = new QRadioButton(u8("Cidade Destino"), Panel_CnpjOuDestino);
        RadioButton_CidadeDestino->setObjectName(QStringLiteral("RadioButton_CidadeDestino"));
        auto *painel = new QHBoxLayout(Panel_CnpjOuDestino);
        painel->addWidget(RadioButton_Cnpj);
        painel->addWidget(RadioButton_CidadeDestino);
        painel->addStretch(1);
        raiz->addWidget(Panel_CnpjOuDestino);
    }
    ProgressBar_Progresso = new QProgressBar(this);
    ProgressBar_Progresso->setObjectName(QStringLiteral("ProgressBar_Progresso"));
    ProgressBar_Progresso->setValue(0);
    raiz->addWidget(ProgressBar_Progresso);
    raiz->addStretch(1);

    if (!comFaixas) {
        (instalacao::icmsImprimeCnpj(shell::Config().NomeFantasia) ? RadioButton_Cnpj : RadioButton_CidadeDestino)->setChecked(true);
        // Connected after the list was filled and the box ticked, so those steps do not run the
        // handlers while the window is still being built.
        connect(ComboBox_Relatorio, &QComboBox::currentIndexChanged, this, [this] { ComboBox_RelatorioChange(); });
        connect(CheckBox_Todos, &QCheckBox::toggled, this, [this] { CheckBox_TodosClick(); });
        connect(MaskEdit_Cliente, &QLineEdit::editingFinished, this, [this] { MaskEdit_ClienteExit(); });
        connect(SpeedButton_Pesquisa, &QToolButton::clicked, this, [this] { SpeedButton_PesquisaClick(); });
    }
    connect(dxBarButton_Imprimir, &QPushButton::clicked, this, [this] { dxBarButton_ImprimirClick(); });
    connect(dxBarButton_Fechar, &QPushButton::clicked, this, &QWidget::close);

    // Reports its own remote errors, so the window still opens when the branches cannot be read,
    // with whatever entries were added by then.
    filiaisDoIcms(ComboBox_Origem, ClientDataSet_Filial);
    // The value bands are read once and the data set stays open for the life of the window,
    // because each print walks it again. After a failure the window still opens.
    try {
        if (comFaixas)
            abre(*ClientDataSet_Valores, QString::fromLatin1(exports::consulta::IcmsCabrunel), {});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
    // Brings the panel in line with the first order, since the change signal was not connected
    // when the list was filled.
    if (!comFaixas)
        ComboBox_RelatorioChange();
    resize(640, 300);
}

// A combo box without a selection has index -1; qMax turns that into 0, the order by issue date,
// so the cast yields a listed value.
OrdemDoIcms TForm_RelatorioDeIcmsNovo::ordem() const { return OrdemDoIcms(qMax(0, ComboBox_Relatorio->currentIndex())); }

// The CNPJ or destination choice applies to the first order alone. Changing the order hides the
// factor but does not reset its value, and printing still passes on what the field holds.
void TForm_RelatorioDeIcmsNovo::ComboBox_RelatorioChange()
{
    Panel_CnpjOuDestino->setVisible(ordem() == OrdemDoIcms::PorDataDeEmissao);
    Label_Percentual->setVisible(false);
    CurrencyEdit_Fator->setVisible(false);
}

// Unticking opens the payer fields and moves the focus to the CNPJ; ticking closes them and moves
// it to the branch list. The cast is needed because the two controls have different pointer types
// and the conditional operator needs a common one.
void TForm_RelatorioDeIcmsNovo::CheckBox_TodosClick()
{
    const bool um = !CheckBox_Todos->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{MaskEdit_Cliente, SpeedButton_Pesquisa, Edit_RazaoSocial})
        w->setEnabled(um);
    (um ? static_cast<QWidget *>(MaskEdit_Cliente) : ComboBox_Origem)->setFocus();
}

// The typed text is completed before it is used as the query parameter. The name is cleared before
// the lookup, so an unknown CNPJ or a failed query leaves it blank instead of showing the previous
// payer.
void TForm_RelatorioDeIcmsNovo::MaskEdit_ClienteExit()
{
    MaskEdit_Cliente->finishTyping();
    Edit_RazaoSocial->clear();
    try {
        abre(*ClientDataSet_Cliente, QString::fromLatin1(consulta::ClienteDoIcms), {texto("Cnpj", MaskEdit_Cliente->text())});
        if (!ClientDataSet_Cliente->isEmpty())
            Edit_RazaoSocial->setText(campo(*ClientDataSet_Cliente, "RazaoSocial").trimmed());
        ClientDataSet_Cliente->close();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// The search window returns the name and CNPJ through the two references, so no lookup query is
// needed afterwards. Both strings start empty and are written back unconditionally: if the call
// leaves them untouched, both fields are cleared.
void TForm_RelatorioDeIcmsNovo::SpeedButton_PesquisaClick()
{
    QString razao, cnpj;
    MaskEdit_Cliente->setEditMask(QString());
    shell::TForm_PesquisaCliente::SelecionaCliente(razao, cnpj);
    MaskEdit_Cliente->setText(cnpj);
    Edit_RazaoSocial->setText(razao);
}

void TForm_RelatorioDeIcmsNovo::keyPressEvent(QKeyEvent *e)
{
    // In the plain form Ctrl+P is consumed even when it toggles nothing, so it does not reach the
    // general report keys. In the value-band form it falls through to them, because the factor
    // controls do not exist there.
    if (e->key() == Qt::Key_P && (e->modifiers() & Qt::ControlModifier) && !m_comFaixas) {
        if (ordem() == OrdemDoIcms::PorDataEConhecimento && instalacao::icmsComFator(shell::Config().NomeFantasia)) {
            // Label and field flip together: the first press shows both and the next one hides
            // them.
            Label_Percentual->setVisible(!Label_Percentual->isVisible());
            CurrencyEdit_Fator->setVisible(!CurrencyEdit_Fator->isVisible());
        }
        return;
    }
    if (e->key() == Qt::Key_F1)
        return;   // "Ajuda" has no page
    // The shared report keys come next; a key they do not take goes to the base class, so that
    // Qt's normal handling goes on.
    if (!shell::teclaDoRelatorio(this, e))
        QWidget::keyPressEvent(e);
}

// The order of work is filters, options, queries, then print. An empty selection, a remote error
// or a refused print setup returns early with nothing printed.
void TForm_RelatorioDeIcmsNovo::dxBarButton_ImprimirClick()
{
    const OrdemDoIcms o = ordem();
    // The list text starts with the branch code, so "01 MATRIZ" gives "01". This relies on the way
    // filiaisDoIcms composes its entries and on codes of two characters.
    const QString filial = ComboBox_Origem->currentText().left(2);
    // The variant flag is tested first because CheckBox_Todos does not exist in the value-band
    // form; the short circuit keeps it from being dereferenced.
    const bool umPagador = !m_comFaixas && !CheckBox_Todos->isChecked();
    // the period's last day whole: a bill stamped late on it is the day's
    data::Params p = shell::parametrosDoPeriodo(DateEdit_Inicial->date(), DateEdit_Final->date(), u8("Inicio"), u8("Fim"));
    p << texto("Filial", filial) << texto("Serie", Edit_Serie->text().trimmed());
    // Two lists are kept: the bill and invoice queries take comPagador, the summary query takes p.
    // The payer parameter is added under the same flag that is passed to the SQL builders, so the
    // text and its parameters must change together.
    data::Params comPagador = p;
    if (umPagador)
        comPagador << texto("CnpjResponsavelPeloFrete", MaskEdit_Cliente->text().trimmed());

    OpcoesDoIcms op;
    op.ordem = o;
    // Here and on the next line the variant test guards controls that only the plain form has; the
    // other form uses fixed values, no CNPJ column and a factor of 100.
    op.imprimeCnpj = !m_comFaixas && RadioButton_Cnpj->isChecked();
    op.fator = m_comFaixas ? 100.0 : CurrencyEdit_Fator->value();
    op.comFaixas = m_comFaixas;
    if (m_comFaixas) {
        op.linhaTres = linhaTresDasFaixas(filial, shell::Config().RazaoSocial);
        const data::ClientDataSet &v = *ClientDataSet_Valores;
        // The set is inactive when its load failed in the constructor; the band list then stays
        // empty. Starting from first() matters because an earlier print left the cursor at the
        // end.
        if (v.active())
            for (ClientDataSet_Valores->first(); !ClientDataSet_Valores->eof(); ClientDataSet_Valores->next())
                op.faixas << exports::FaixaDeValor{valor(v, "De"), valor(v, "Ate"), valor(v, "Valor")};
    }
    op.filial = ComboBox_Origem->currentText();
    op.razaoSocial = shell::Config().RazaoSocial;
    op.inicio = DateEdit_Inicial->date();
    op.fim = DateEdit_Final->date();
    QList<ConhecimentoDoIcms> linhas;
    ResumoPorCfop resumo;
    try {
        // A branch that is not found does not stop the report: its address and CNPJ simply stay
        // empty in the options.
        abre(*ClientDataSet_Fil, QString::fromLatin1(consulta::FilialDoIcms), {texto("Filial", filial)});
        if (!ClientDataSet_Fil->isEmpty()) {
            const data::ClientDataSet &f = *ClientDataSet_Fil;
            op.cnpj = campo(f, "Cnpj");
            op.tipoDeEndereco = campo(f, "TipoDeEndereco");
            op.endereco = campo(f, "Endereco");
            op.numero = campo(f, "Numero");
            op.bairro = campo(f, "Bairro");
            op.cidade = campo(f, "Cidade");
            op.uf = campo(f, "Uf");
            op.cep = campo(f, "Cep");
        }
        {
            // The braces limit the life of the wait notice to the bill query, so it is gone before
            // the message box or the later queries.
            shell::ProcessaNoEscopo espera(u8("Aguarde! Pesquisando Valor de ICMS..."));
            abre(*ClientDataSet_Ctrc, consulta::conhecimentosDoIcms(umPagador, clausulaDaOrdem(o)), comPagador);
        }
        // The message depends on the chosen order. Returning here also spares the invoice and
        // summary queries and the printer setup.
        if (ClientDataSet_Ctrc->isEmpty()) {
            ui::messageBox(semMovimento(o), u8("Informação"), ui::MessageButtons::Ok, ui::MessageIcon::Information);
            return;
        }
        // Invoice values by bill, keyed by launch branch and control number: "01 " and "123" give
        // "01|123". Only the origin and destination order fills it. A repeated key replaces the
        // earlier value rather than adding to it, so the query has to deliver one total per bill.
        QHash<QString, double> notas;
        if (o == OrdemDoIcms::OrigemDestino) {
            abre(*ClientDataSet_CtrcNF, consulta::notasDoIcms(umPagador), comPagador);
            for (ClientDataSet_CtrcNF->first(); !ClientDataSet_CtrcNF->eof(); ClientDataSet_CtrcNF->next())
                notas.insert(campo(*ClientDataSet_CtrcNF, "FilialLancamento").trimmed() + u'|' + campo(*ClientDataSet_CtrcNF, "Controle").trimmed(),
                             valor(*ClientDataSet_CtrcNF, "ValorDaNota"));
            ClientDataSet_CtrcNF->close();
        }
        const data::ClientDataSet &c = *ClientDataSet_Ctrc;
        for (ClientDataSet_Ctrc->first(); !ClientDataSet_Ctrc->eof(); ClientDataSet_Ctrc->next()) {
            ConhecimentoDoIcms x;
            x.conhecimento = campo(c, "Conhecimento");
            // Taken as a date and time value rather than as text, so the time of day is kept when
            // the column carries it.
            x.emissao = c.fieldByName(u8("DataDeEmissao"))->value().toDateTime();
            x.classeCfop = campo(c, "ClasseCfop");
            x.cfop = campo(c, "Cfop");
            x.situacao = campo(c, "SituacaoDaImpressaoDoCtrc");
            x.serie = campo(c, "SerieDoConhecimento");
            x.filialLancamento = campo(c, "FilialLancamento");
            x.controle = campo(c, "Controle");
            x.cnpjPagador = campo(c, "CnpjResponsavelPeloFrete");
            x.pagador = campo(c, "RazaoSocial");
            x.regime = campo(c, "RegimeDeApuracao");
            x.ufReme = campo(c, "UfReme");
            x.cidadeReme = campo(c, "CidadeReme");
            x.ufDest = campo(c, "UfDest");
            x.cidadeDest = campo(c, "CidadeDest");
            x.freteTotal = valor(c, "FreteTotal");
            x.base = valor(c, "FreteBaseDeCalculo");
            x.aliquota = valor(c, "FreteAliquotaIcms");
            x.icms = valor(c, "FreteIcms");
            // The key must be trimmed and joined exactly as on insertion, or the lookup misses. A
            // missing key gives 0, which is also what every bill gets in the orders that do not
            // read invoices.
            x.valorDasNotas = notas.value(x.filialLancamento.trimmed() + u'|' + x.controle.trimmed());
            linhas.append(x);
        }
        // the summary ignores the payer and the joins: pairs no listed bill has stay at zero
        abre(*ClientDataSet_Resumo, QString::fromLatin1(exports::consulta::ResumoDoIcms), p);
        // These rows bring just class, CFOP and rate, and so fix the summary's entries in advance.
        // The amounts come later, when imprimeRelatorioDeIcms enters the bills into the same
        // object.
        for (ClientDataSet_Resumo->first(); !ClientDataSet_Resumo->eof(); ClientDataSet_Resumo->next())
            resumo.acrescenta(campo(*ClientDataSet_Resumo, "ClasseCfop"), campo(*ClientDataSet_Resumo, "Cfop"),
                              valor(*ClientDataSet_Resumo, "FreteAliquotaIcms"));
        // The printed time comes from the server, not from the workstation's clock. It is a remote
        // call, so it belongs inside the try with the queries.
        op.dataHora = text::dateTimeToStr(m_licenca->appServer().call(u8("DataHoraDoServidor")).toDateTime());
    } catch (const data::RemoteError &e) {
        // Any of the calls above may have failed, so the wait notice is closed before the message
        // is shown.
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }

    print::TextJob job(configuracaoDoIcms());
    // When setup returns false the data already read is dropped and the job is not opened.
    if (!job.setup())
        return;
    job.open();
    // The progress steps are sized by the number of bills, and the engine calls this after each
    // row.
    const std::function<void()> passo = shell::passosDoProgresso(ProgressBar_Progresso, int(linhas.size()));
    // The job must be open by now. Lines and options are only read, while the summary is changed:
    // it enters with its keys and collects the bills' amounts.
    imprimeRelatorioDeIcms(job, op, linhas, resumo, passo);
    job.close();
}

// Fills the caller's two pointers; both dates start at today. The controls belong to the window,
// but the returned layout has no parent until the caller adds it to another layout.
QHBoxLayout *periodoDoIcms(QWidget *tela, QDateEdit *&inicial, QDateEdit *&final)
{
    inicial = novaData(tela, "DateEdit_Inicial");
    final = novaData(tela, "DateEdit_Final");
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(inicial);
    periodo->addWidget(new QLabel(u8("a"), tela));
    periodo->addWidget(final);
    return periodo;
}

// Starts with "UNI"; a blank text is passed on as an empty series parameter.
QLineEdit *serieDoIcms(QWidget *tela)
{
    auto *e = new QLineEdit(QStringLiteral("UNI"), tela);
    e->setObjectName(QStringLiteral("Edit_Serie"));
    e->setToolTip(u8("Informe a Série do Conhecimento ou deixe em branco para listar todas as séries"));
    // textEdited fires for the user's typing and not for setText, so the rewrite in capitals does
    // not call itself. setText moves the cursor to the end, so its position is saved and put back:
    // typing "a" after the U of "UNI" gives "UANI" with the cursor still after the A.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const int pos = e->cursorPosition();
        e->setText(t.toUpper());
        e->setCursorPosition(pos);
    });
    return e;
}

// Entries are appended as code, space and short name, such as "01 MATRIZ"; printing cuts the code
// back out of the first two characters, so the code must stay in front. The list is not cleared
// first, so a second call would repeat the entries. Remote errors end here as a message.
void filiaisDoIcms(QComboBox *lista, data::ClientDataSet *ds)
{
    try {
        abre(*ds, QString::fromLatin1(consulta::FiliaisSintegra), {});
        for (ds->first(); !ds->eof(); ds->next())
            lista->addItem(campo(*ds, "Filial").trimmed() + u' ' + campo(*ds, "Sigla").trimmed());
        ds->close();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Each factory creates a fresh window with the constructor's default connections and no parent;
// the window frees itself on closing. The registered text is the key by which a screen is found,
// so it has to match what its callers ask for.
void registraTelasDoIcms()
{
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeIcmsNovo"), [] { return new TForm_RelatorioDeIcmsNovo; });
    ui::registerScreen(QStringLiteral("TForm_RelatorioDeIcmsCabrunel"), [] { return new TForm_RelatorioDeIcmsCabrunel; });
}

}  // namespace cv::tax::icms
