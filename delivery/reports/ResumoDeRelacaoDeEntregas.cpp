/*
 * Prints two summaries of delivery lists, one filtered by driver and the other by client. Both
 * turn their filters into a resumos selection, load the rows with abre and hand them to a print
 * routine that calls back for branch addresses, further details and progress. The driver summary
 * queries through m_licenca and the client summary through m_operacional, in the callbacks too.
 * filialEscolhida gives both the branch value their selections expect. Registration also covers
 * TForm_AcertoDeCanhotos.
 */
#include "delivery/reports/ResumoDeRelacaoDeEntregas.h"

#include "delivery/Instalacao.h"
#include "delivery/reports/AcertoDeCanhotos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/PesquisasFrota.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>

namespace cv::delivery {

namespace {

// The branches the user may see, "TODAS" after them, the session's branch chosen.
void preencheFiliaisDoResumo(QComboBox *c, const QStringList &filiais)
{
    c->addItems(filiais);
    c->addItem(QStringLiteral("TODAS"));
    // none chosen when the session's branch is not listed
    const QString propria = shell::Config().Filial.trimmed() + u' ';
    // Filling an empty combo box makes its first entry current, so the selection is cleared
    // explicitly before the search.
    c->setCurrentIndex(-1);
    // The space added to the code makes the match exact: "01 " finds an entry starting "01 " but
    // not one starting "012". Only the listed branches are searched, so "TODAS" is not preselected
    // here. If several entries match, the last one wins.
    for (int i = 0; i < filiais.size(); ++i)
        if (filiais[i].startsWith(propria))
            c->setCurrentIndex(i);
}

// Gives an empty string for "TODAS" and otherwise the two leading characters, so "01 " followed by
// a name becomes "01". With nothing selected the text is empty and so is the result.
QString filialEscolhida(const QComboBox *c)
{
    return c->currentText() == QLatin1String("TODAS") ? QString() : c->currentText().left(2);
}

} // namespace

TForm_ResumoDeRelacaoDeEntregas::TForm_ResumoDeRelacaoDeEntregas(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                                 QWidget *parent)
    : TelaDeResumo("Form_ResumoDeRelacaoDeEntregas", QStringLiteral("Resumo de Relacao de Entregas"), licenca, operacional, parent)
{
    ComboBox_Filial = campo(QStringLiteral("Filial"), combo("ComboBox_Filial"));
    DateEdit_Inicial = campo(QString::fromUtf8("Período de"), campoDeData("DateEdit_Inicial"));
    DateEdit_Final = campo(QString::fromUtf8("até"), campoDeData("DateEdit_Final"));
    // campo receives a single widget for the row, so the edit and its look-up button are placed
    // together in a container without margins.
    auto *motorista = new QWidget(this);
    auto *l = new QHBoxLayout(motorista);
    l->setContentsMargins(0, 0, 0, 0);
    MaskEdit_Titular = new ui::MaskEdit(motorista);
    MaskEdit_Titular->setObjectName(QStringLiteral("MaskEdit_Titular"));
    MaskEdit_Titular->setUpperCase(true);
    SpeedButton_Titular = new QToolButton(motorista);
    SpeedButton_Titular->setObjectName(QStringLiteral("SpeedButton_Titular"));
    SpeedButton_Titular->setText(QStringLiteral("..."));
    l->addWidget(MaskEdit_Titular, 1);
    l->addWidget(SpeedButton_Titular);
    campo(QStringLiteral("Motorista"), motorista);
    CheckBox_OrdemAlfabetica = marca("CheckBox_OrdemAlfabetica", QString::fromUtf8("Ordem alfabética"), false);
    linha(QString(), CheckBox_OrdemAlfabetica);
    preencheFiliaisDoResumo(ComboBox_Filial, filiais());
    connect(SpeedButton_Titular, &QToolButton::clicked, this, [this] {
        // The button is separate from the edit, so a disabled edit has to be checked here before
        // the search opens.
        if (!MaskEdit_Titular->isEnabled())
            return;
        const QString cpf = registers::PesquisaMotoristaProprietario(QStringLiteral("Ambos"), QString::fromUtf8("Consulta de Proprietário - Motorista"));
        // An empty answer leaves the present driver untouched.
        if (cpf.isEmpty())
            return;
        // At most 18 characters of the answer are kept. Setting the text from code does not emit
        // editingFinished, so the focus is moved to the edit and the check runs when the user
        // leaves it.
        MaskEdit_Titular->setText(cpf.left(18));
        MaskEdit_Titular->setFocus();
    });
    connect(MaskEdit_Titular, &QLineEdit::editingFinished, this, &TForm_ResumoDeRelacaoDeEntregas::MaskEdit_TitularExit);
    resize(560, 260);
}

// Runs when editing ends. A blank field is accepted without a query, since the driver is optional;
// any other text is looked up through m_licenca. An unknown driver brings a warning and the focus
// back, while the typed text stays for correction.
void TForm_ResumoDeRelacaoDeEntregas::MaskEdit_TitularExit()
{
    const QString cpf = MaskEdit_Titular->text().trimmed();
    if (cpf.isEmpty())
        return;
    const data::DataPacket p =
        consulta(m_licenca, {QString::fromUtf8(resumos::consultas::NomeDoMotorista), {data::Param{QStringLiteral("CnpjCpf"), cpf}}});
    if (p.rows.isEmpty()) {
        ui::messageBox(QString::fromUtf8("Motorista não cadastrado!"), ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        MaskEdit_Titular->setFocus();
    }
}

void TForm_ResumoDeRelacaoDeEntregas::Imprimir()
{
    const resumos::Periodo periodo{DateEdit_Inicial->date(), DateEdit_Final->date()};
    data::ClientDataSet ds;
    // A false result ends the method before a print job is created. The period printed later is
    // the same object the selection was built from, so the heading and the rows agree.
    if (!abre(ds, m_licenca,
              resumos::resumoDeRelacoes(filialEscolhida(ComboBox_Filial), periodo.inicio, periodo.fim, MaskEdit_Titular->text(),
                                        CheckBox_OrdemAlfabetica->isChecked()),
              QString(), QString::fromUtf8("Movimento não encontrado para este período!")))
        return;
    // Stays an empty std::function unless the installation test below accepts the configured trade
    // name. It is passed on in both cases, so the print routine must test it before calling it.
    std::function<double(const resumos::LinhaDoPacote &)> carreteiro;
    if (instalacao::freteCarreteiroNoResumoDeRelacoes(shell::Config().NomeFantasia))
        carreteiro = [this](const resumos::LinhaDoPacote &l) {
            return resumos::freteCarreteiro(
                consulta(m_licenca, resumos::freteCarreteiroDaRelacao(l.texto("Filial"), l.texto("Serie"), l.texto("RelacaoDeEntrega"))));
        };
    const data::DataPacket relacoes = ds.data();
    imprimeTexto(comImpressora(resumos::configuracaoDoResumoDeRelacoes()), [&](print::TextJob &job) {
        resumos::imprimeResumoDeRelacoes(
            job, relacoes, periodo, [this](const QString &f) { return enderecoDe(m_licenca, f); }, carreteiro,
            [this](int n) { ProgressBar_Progresso->setValue(n); });
    });
}

TForm_ResumoRelacaoEntregas::TForm_ResumoRelacaoEntregas(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                         QWidget *parent)
    : TelaDeResumo("Form_ResumoRelacaoEntregas", QStringLiteral("Resumo de Relacao de Entregas por cliente"), licenca, operacional, parent)
{
    ComboBox_Filial = campo(QStringLiteral("Filial"), combo("ComboBox_Filial"));
    DateEdit_Inicial = campo(QString::fromUtf8("Período de"), campoDeData("DateEdit_Inicial"));
    DateEdit_Final = campo(QString::fromUtf8("até"), campoDeData("DateEdit_Final"));
    painelDoCliente(QStringLiteral("Cliente"));
    CheckBox_Analitico = marca("CheckBox_Analitico", QString::fromUtf8("Anatítico"), false);
    linha(QString(), CheckBox_Analitico);
    RxCalcEdit_Reg = campo(QStringLiteral("Registros"), new QLineEdit(this));
    RxCalcEdit_Reg->setObjectName(QStringLiteral("RxCalcEdit_Reg"));
    RxCalcEdit_Reg->setReadOnly(true);
    RxCalcEdit_Reg->setText(QStringLiteral("0"));
    // Here "TODAS" follows the branches and index 0 is chosen, so the first listed branch is
    // preselected, not the session's. If the list is empty, index 0 is "TODAS" itself.
    ComboBox_Filial->addItems(filiais());
    ComboBox_Filial->addItem(QStringLiteral("TODAS"));
    ComboBox_Filial->setCurrentIndex(0);
    resize(640, 280);
}

void TForm_ResumoRelacaoEntregas::Imprimir()
{
    const resumos::Periodo periodo{DateEdit_Inicial->date(), DateEdit_Final->date()};
    // The client is read once and copied into the detail callback, so the main selection and the
    // query for each list use the same CNPJ.
    const QString cnpj = cliente().cnpj;
    data::ClientDataSet ds;
    ProgressBar_Progresso->setValue(0);
    if (!abre(ds, m_operacional, resumos::relacoesDoCliente(filialEscolhida(ComboBox_Filial), periodo.inicio, periodo.fim, cnpj),
              QStringLiteral("Aguarde! Pesquisando Relação de Entregas"), QStringLiteral("Movimento nao encontrado para este periodo")))
        return;
    const data::DataPacket relacoes = ds.data();
    // Reached only when rows were found. The counter shows zero during printing and then takes the
    // number the print routine returns.
    RxCalcEdit_Reg->setText(QStringLiteral("0"));
    imprimeTexto(comImpressora(resumos::configuracaoDoResumoDeRelacoes()), [&](print::TextJob &job) {
        const int registros = resumos::imprimeResumoPorCliente(
            job, relacoes, periodo, CheckBox_Analitico->isChecked(), [this](const QString &f) { return enderecoDe(m_operacional, f); },
            [this, cnpj](const resumos::LinhaDoPacote &l) {
                // Fetches the documents of one list, limited to the chosen client; the key again
                // comes from the row, so its three columns must be in the main selection.
                return consulta(m_operacional, resumos::conhecimentosDaRelacaoDoCliente(l.texto("Filial"), l.texto("Serie"),
                                                                                         l.texto("RelacaoDeEntrega"), cnpj));
            },
            [this](int n) { ProgressBar_Progresso->setValue(n); });
        // The format "0" shows a whole number without decimals: 12 gives "12", and no records
        // gives "0" instead of a blank.
        RxCalcEdit_Reg->setText(text::formatFloat(u"0", registros));
    });
}

// Every factory builds a new screen with the constructor's default arguments, which for the two
// classes here means null brokers and no parent.
void registraTelasDeResumoDeRelacoes()
{
    ui::registerScreen(QStringLiteral("TForm_ResumoDeRelacaoDeEntregas"), [] { return new TForm_ResumoDeRelacaoDeEntregas; });
    ui::registerScreen(QStringLiteral("TForm_ResumoRelacaoEntregas"), [] { return new TForm_ResumoRelacaoEntregas; });
    ui::registerScreen(QStringLiteral("TForm_AcertoDeCanhotos"), [] { return new TForm_AcertoDeCanhotos; });
}

} // namespace cv::delivery
