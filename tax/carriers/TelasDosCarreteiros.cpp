/*
 * Two criteria screens turn the user's choices into query parameters, read the rows through a
 * connection broker and hand them to the report builders. The INSS screen does its whole job in
 * Imprimir: read, set up the text job, print with a progress bar, close. The IRRF screen returns a
 * prepared document from MontaRelatorio, or nothing when there are no rows. Both share the carrier
 * panel and its look-up. The switches that shape the SQL text also decide which parameters are
 * bound, so the two must change together.
 */
#include "tax/carriers/TelasDosCarreteiros.h"

#include "platform/data/ClientDataSet.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/ConsultaMotoristaProprietario.h"
#include "shell/Conexao.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>

namespace cv::tax::carreteiros {

namespace {

QString tc(const char *s) { return QString::fromUtf8(s); }

// The struct holds plain pointers; Qt owns the widgets, as children of `painel`, itself a child of
// `tela`. The caller still places the panel in its form and connects the button.
PainelDoCarreteiro painelDoCarreteiro(QWidget *tela)
{
    PainelDoCarreteiro p;
    p.painel = new QWidget(tela);
    p.painel->setObjectName(tc("Panel_Pesquisa"));
    auto *h = new QHBoxLayout(p.painel);
    h->setContentsMargins(0, 0, 0, 0);
    p.cxMaskEdit_Cnpj = new ui::MaskEdit(p.painel);
    p.cxMaskEdit_Cnpj->setObjectName(tc("cxMaskEdit_Cnpj"));
    p.cxMaskEdit_Cnpj->setEditMask(tc("99.999.999/9999-99;1;_"));
    p.cxMaskEdit_Cnpj->setCnpjCpf(true);
    p.botao = new QToolButton(p.painel);
    p.botao->setObjectName(tc("SpeedButton_Pesquisa"));
    p.botao->setText(tc("..."));
    p.cxTextEdit_Nome = new QLineEdit(p.painel);
    p.cxTextEdit_Nome->setObjectName(tc("cxTextEdit_Nome"));
    p.cxTextEdit_Nome->setReadOnly(true);
    h->addWidget(p.cxMaskEdit_Cnpj);
    h->addWidget(p.botao);
    h->addWidget(p.cxTextEdit_Nome, 1);
    return p;
}

// The look-up, made once and kept; the chosen row's document read again by a parameter for its
// name. A cancelled look-up empties the document.
void pesquisaCarreteiro(QWidget *tela, registers::TForm_ConsultaMotoristaProprietario *&consulta, remote::ConnectionBroker *operacional,
                        remote::ConnectionBroker *leitura, const PainelDoCarreteiro &p)
{
    // `consulta` refers to the form's own member, so the window made here is found again on the
    // next click. With `tela` as parent it is destroyed with the form.
    if (!consulta)
        consulta = new registers::TForm_ConsultaMotoristaProprietario(operacional, tela);
    data::ClientDataSet *escolha = consulta->ClientDataSet_MotoristaProprietario;
    QString cnpjCpf;
    // An accepted window over a closed or empty data set counts as a cancellation, and the fields
    // stay cleared.
    if (ui::runModal(*consulta) == QDialog::Accepted && escolha->active() && !escolha->isEmpty())
        cnpjCpf = escolha->fieldByName(tc("CnpjCpf"))->asString().trimmed().left(20);
    // The 14-digit CNPJ mask goes first, because the chosen document may be an 11-digit CPF, which
    // does not fit it.
    p.cxMaskEdit_Cnpj->setEditMask(QString());
    p.cxMaskEdit_Cnpj->setText(QString());
    p.cxTextEdit_Nome->clear();
    if (cnpjCpf.isEmpty())
        return;
    try {
        data::OpenRequest r;
        r.provider = tc("DataSetProvider_Geral");
        r.commandText = QLatin1String(ProprietarioDoCarreteiro);
        r.params = {data::Param{tc("CnpjCpf"), cnpjCpf, data::FieldType::String}};
        const data::DataPacket pacote = leitura->open(r).packet;
        // Set after the read has returned, so a read that throws leaves both fields blank. A
        // document with no matching row stays, with an empty name.
        p.cxMaskEdit_Cnpj->setText(cnpjCpf);
        if (!pacote.rows.isEmpty())
            p.cxTextEdit_Nome->setText(pacote.rows.first().value(1).toString().trimmed());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Both reports keep the title alone on their frame: they close from "Fechar" or Escape.
void semBotoesNaBorda(QWidget *tela)
{
    // The parent is a QMdiSubWindow only once the form sits in an MDI area, hence the call from
    // showEvent and not from the constructors. Elsewhere the cast gives null and nothing changes.
    // CustomizeWindowHint turns off the default buttons, leaving the title.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(tela->parentWidget()))
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

// Catches nothing: a failed read reaches the caller as an exception, and the callers differ in how
// they treat it.
data::DataPacket le(remote::ConnectionBroker *b, const QString &sql, const data::Params &params)
{
    data::OpenRequest r;
    r.provider = tc("DataSetProvider_Geral");
    r.commandText = sql;
    r.params = params;
    return b->open(r).packet;
}

}  // namespace

TForm_Relatorio_Carreteiro_Inss::TForm_Relatorio_Carreteiro_Inss(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                                 QWidget *parent)
    : TelaDeRelatorio(QLatin1String(TelaInss), tc("Relatório de INSS Carreteiro Geral"), parent, {tc("Ajuda")}),
      m_licenca(shell::brokerDaTela(licenca, tc("Licenca"))), m_operacional(shell::brokerDaTela(operacional, tc("Operacional")))
{
    painel = new shell::PainelDePesquisa(this);
    criterios()->addRow(tc("Inicial"), painel->criaPeriodo("Panel_Periodo", "cxDateEdit_Inicial", "cxDateEdit_Final", tc("Final")));
    cxComboBox_Filiais = new QComboBox(this);
    cxComboBox_Filiais->setObjectName(tc("cxComboBox_Filiais"));
    cxComboBox_Filiais->addItem(tc("TODAS"));
    try {
        // Items read like `01-ABC`, and Imprimir takes the first two characters as the branch
        // code, so the code must stay in front. If the read fails, the list keeps `TODAS` alone
        // and the screen still opens.
        for (const data::Row &row : le(m_licenca, QLatin1String(FiliaisDosCarreteiros), {}).rows)
            cxComboBox_Filiais->addItem(row.value(0).toString() + u'-' + row.value(1).toString());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    criterios()->addRow(tc("Filial"), cxComboBox_Filiais);
    CheckBox_PorCarreteiro = new QCheckBox(tc("Por Carreteiro"), this);
    CheckBox_PorCarreteiro->setObjectName(tc("CheckBox_PorCarreteiro"));
    criterios()->addRow(QString(), CheckBox_PorCarreteiro);
    carreteiro = painelDoCarreteiro(this);
    // Matches the unticked box from the start, since toggled fires only on a change.
    carreteiro.painel->setVisible(false);
    criterios()->addRow(QString(), carreteiro.painel);
    auto *formas = new QWidget(this);
    auto *h = new QHBoxLayout(formas);
    h->setContentsMargins(0, 0, 0, 0);
    // The two buttons exclude each other through their common parent `formas`. One is ticked at
    // once, so a form of report is chosen before the user touches them.
    RadioButton_Sintetico = new QRadioButton(tc("Sintetico"), formas);
    RadioButton_Sintetico->setObjectName(tc("RadioButton_Sintetico"));
    RadioButton_Sintetico->setChecked(true);
    RadioButton_Analitico = new QRadioButton(tc("Analitico"), formas);
    RadioButton_Analitico->setObjectName(tc("RadioButton_Analitico"));
    h->addWidget(RadioButton_Sintetico);
    h->addWidget(RadioButton_Analitico);
    h->addStretch();
    criterios()->addRow(QString(), formas);
    RzProgressBar = new QProgressBar(this);
    RzProgressBar->setObjectName(tc("RzProgressBar"));
    RzProgressBar->setVisible(false);
    criterios()->addRow(QString(), RzProgressBar);
    connect(CheckBox_PorCarreteiro, &QCheckBox::toggled, carreteiro.painel, &QWidget::setVisible);
    connect(carreteiro.botao, &QToolButton::clicked, this, [this] { PesquisaCarreteiro(); });
}

void TForm_Relatorio_Carreteiro_Inss::showEvent(QShowEvent *e)
{
    semBotoesNaBorda(this);
    TelaDeRelatorio::showEvent(e);
}

void TForm_Relatorio_Carreteiro_Inss::PesquisaCarreteiro()
{
    pesquisaCarreteiro(this, m_consulta, m_operacional, m_licenca, carreteiro);
}

// Reads all the trips before touching the printer, so a failed or empty read ends in a message
// with no job opened.
void TForm_Relatorio_Carreteiro_Inss::Imprimir()
{
    const bool umaFilial = cxComboBox_Filiais->currentText().trimmed() != QLatin1String("TODAS");
    const bool umProprietario = CheckBox_PorCarreteiro->isChecked();
    data::Params p = shell::parametrosDoPeriodo(painel->inicio->date(), painel->fim->date(), tc("Inicio"), tc("Fim"));
    if (umaFilial)
        p << data::Param{tc("Filial"), cxComboBox_Filiais->currentText().left(2), data::FieldType::String};
    if (umProprietario)
        p << data::Param{tc("Proprietario"), carreteiro.cxMaskEdit_Cnpj->text().trimmed(), data::FieldType::String};
    QList<ViagemDoInss> viagens;
    try {
        // Lives only in the try block, so it is destroyed before the catch shows its message and
        // before the print set-up.
        shell::ProcessaNoEscopo espera(tc("Aguarde, Pesquisando Registros"));
        const data::DataPacket pacote = le(m_licenca, viagensDoInss(umaFilial, umProprietario), p);
        // Positions are resolved once by column alias and reused for every row. `Insc` is the
        // owner's INSS text from the register, while `InssValor` is the amount debited on the
        // contract.
        const auto c = [&pacote](const char *n) { return pacote.indexOf(QLatin1String(n)); };
        const int filial = c("Filial"), tipo = c("TIPO"), situacao = c("Situacao"), numero = c("NumeroDaViagem"), dono = c("Proprietario"),
                  emissao = c("Emissao"), nome = c("ProprietarioNome"), tipoDeEndereco = c("TipoDeEndereco"), endereco = c("Endereco"),
                  num = c("Numero"), cidade = c("Cidade"), uf = c("Uf"), telefone = c("Telefone"), nascimento = c("DataNascimento"),
                  inss = c("Insc"), frete = c("Frete"), premio = c("Premio"), inssValor = c("InssValor");
        for (const data::Row &row : pacote.rows) {
            const auto t = [&row](int i) { return row.value(i).toString(); };
            // Values follow the field order of ViagemDoInss. With so many neighbouring strings a
            // swapped pair would still compile, so a new field needs its value at the same
            // position. NULL amounts become 0 and NULL dates become invalid ones.
            viagens << ViagemDoInss{t(filial), t(tipo), t(situacao), t(numero), t(dono).trimmed(), row.value(emissao).toDateTime().date(),
                                    t(nome), t(tipoDeEndereco), t(endereco), t(num), t(cidade), t(uf), t(telefone), t(inss),
                                    row.value(nascimento).toDateTime().date(), row.value(frete).toDouble(), row.value(premio).toDouble(),
                                    row.value(inssValor).toDouble()};
        }
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (viagens.isEmpty()) {
        ui::showMessage(tc("Não há dados a serem exibidos"));
        return;
    }
    // The job is opened before its set-up is offered, so a refusal has to go through abandon. The
    // progress bar appears only after the user has accepted.
    print::TextJob job(configuracaoDoInss());
    job.open();
    // a cancelled set-up prints nothing
    if (!job.setup()) {
        job.abandon();
        return;
    }
    RzProgressBar->setVisible(true);
    // Sized by the number of trips, matching the one call per row that imprimeRelatorioDoInss
    // makes, cancelled trips included.
    const std::function<void()> passo = shell::passosDoProgresso(RzProgressBar, int(viagens.size()));
    imprimeRelatorioDoInss(job, CabecalhoDoInss{QDate::currentDate(), painel->inicio->date(), painel->fim->date()},
                           RadioButton_Analitico->isChecked(), viagens, passo);
    RzProgressBar->setVisible(false);
    job.close();
}

TForm_RelCarreteiroIrrf::TForm_RelCarreteiroIrrf(remote::ConnectionBroker *operacional, QWidget *parent)
    : TelaDeRelatorio(QLatin1String(TelaIrrf), tc("Relatório de IRRF para Carreteiro"), parent, {tc("Ajuda")}),
      m_operacional(shell::brokerDaTela(operacional, tc("Operacional")))
{
    BitBtn_Imprimir->setToolTip(tc("Imprimir Relatório"));
    CheckBox_Todos = new QCheckBox(tc("Todos Carreteiros"), this);
    CheckBox_Todos->setObjectName(tc("CheckBox_Todos"));
    criterios()->addRow(QString(), CheckBox_Todos);
    carreteiro = painelDoCarreteiro(this);
    criterios()->addRow(tc("Carreteiro"), carreteiro.painel);
    CheckBox_UmPorPagina = new QCheckBox(tc("Um Carreteiro Por Página"), this);
    CheckBox_UmPorPagina->setObjectName(tc("CheckBox_UmPorPagina"));
    // Offered only with all carriers chosen, when there can be several groups to separate.
    CheckBox_UmPorPagina->setVisible(false);
    criterios()->addRow(QString(), CheckBox_UmPorPagina);
    painel = new shell::PainelDePesquisa(this);
    criterios()->addRow(tc("Data Inicial"), painel->criaPeriodo("Panel_Periodo", "DateTimePicker_DataInicial", "DateTimePicker_DataFinal",
                                                                tc("Data Final")));
    connect(CheckBox_Todos, &QCheckBox::toggled, this, [this](bool todos) {
        // the panel's row goes with its label
        criterios()->setRowVisible(carreteiro.painel, !todos);
        CheckBox_UmPorPagina->setVisible(todos);
    });
    connect(carreteiro.botao, &QToolButton::clicked, this, [this] { PesquisaCarreteiro(); });
}

void TForm_RelCarreteiroIrrf::showEvent(QShowEvent *e)
{
    semBotoesNaBorda(this);
    TelaDeRelatorio::showEvent(e);
}

void TForm_RelCarreteiroIrrf::PesquisaCarreteiro()
{
    // The look-up window and the name read both use the operational broker here; the INSS screen
    // reads the name through m_licenca.
    pesquisaCarreteiro(this, m_consulta, m_operacional, m_operacional, carreteiro);
}

// Returns nullopt after telling the user there is nothing to print. Read errors are not caught
// here, unlike in Imprimir, and go on to the caller.
std::optional<print::PageDocument> TForm_RelCarreteiroIrrf::MontaRelatorio()
{
    const bool um = !CheckBox_Todos->isChecked();
    const QDate inicio = painel->inicio->date();
    data::Params p = shell::parametrosDoPeriodo(inicio, painel->fim->date(), tc("DataInicial"), tc("DataFinal"));
    p << data::Param{tc("Codigo"), tc("004"), data::FieldType::String};
    if (um)
        p << data::Param{tc("CnpjCpf"), carreteiro.cxMaskEdit_Cnpj->text().trimmed(), data::FieldType::String};
    QList<LancamentoDoIrrf> linhas;
    QHash<QString, double> anteriores;
    {
        shell::ProcessaNoEscopo espera(tc("Aguarde! Pesquisando..."));
        const data::DataPacket pacote = le(m_operacional, lancamentosDoIrrf(um), p);
        const auto c = [&pacote](const char *n) { return pacote.indexOf(QLatin1String(n)); };
        const int cnpj = c("CnpjCpf"), nome = c("Nome"), tipo = c("TipoDeEndereco"), endereco = c("Endereco"), numero = c("Numero"),
                  bairro = c("Bairro"), cidade = c("Cidade"), uf = c("Uf"), descricao = c("Descricao"), emissao = c("Emissao"), debito = c("Debito");
        for (const data::Row &row : pacote.rows) {
            const auto t = [&row](int i) { return row.value(i).toString(); };
            // The document is trimmed here and in the keys of `anteriores`. A stray blank on one
            // side would make the lookup miss, and the carrier's balance would start from zero.
            linhas << LancamentoDoIrrf{t(cnpj).trimmed(), t(nome), t(tipo), t(endereco), t(numero), t(bairro), t(cidade), t(uf), t(descricao),
                                       row.value(emissao).toDateTime(), row.value(debito).toDouble()};
        }
        // Without entries no carrier prints, so the second read is skipped. A carrier with tax
        // earlier in the year but nothing in the period does not appear in the report either.
        if (!linhas.isEmpty()) {
            // the year's IRRF before the period: the carrier's previous balance
            data::Params a{data::Param{tc("InicioDoAno"), QDateTime(QDate(inicio.year(), 1, 1), QTime(0, 0)), data::FieldType::DateTime},
                           data::Param{tc("DataInicial"), QDateTime(inicio, QTime(0, 0)), data::FieldType::DateTime},
                           data::Param{tc("Codigo"), tc("004"), data::FieldType::String}};
            if (um)
                a << data::Param{tc("CnpjCpf"), carreteiro.cxMaskEdit_Cnpj->text().trimmed(), data::FieldType::String};
            for (const data::Row &row : le(m_operacional, irrfAnterior(um), a).rows)
                anteriores.insert(row.value(0).toString().trimmed(), row.value(1).toDouble());
        }
    }
    if (linhas.isEmpty()) {
        ui::messageBox(tc("Sem Movimento para este Carreteiro! "), tc("Informação"), ui::MessageButtons::Ok, ui::MessageIcon::Information);
        return std::nullopt;
    }
    // The page option is passed even while its box is hidden. A tick left there changes nothing
    // for a single carrier, because the first group never asks for a new page.
    return layoutDoIrrf(CabecalhoDoIrrf{inicio, painel->fim->date(), QDateTime::currentDateTime(), CheckBox_UmPorPagina->isChecked()}, linhas,
                        anteriores);
}

// The strings are the names under which the screens are created. The factories pass no arguments,
// so the constructors run on their default brokers and brokerDaTela decides which connections are
// used.
void registraTelasDosCarreteiros()
{
    ui::registerScreen(QStringLiteral("TForm_Relatorio_Carreteiro_Inss"), [] { return new TForm_Relatorio_Carreteiro_Inss; });
    ui::registerScreen(QStringLiteral("TForm_RelCarreteiroIrrf"), [] { return new TForm_RelCarreteiroIrrf; });
}

}  // namespace cv::tax::carreteiros
