/*
 * Drives the screen that turns a period of freight documents into the state tax file. Opening it
 * loads the declaring company, the branches and the server's date; OK checks the dates, selects
 * freights and their notes, fills the TSintegra component and has it write the file after a save
 * dialog. The selection stays open between presses of OK and is reused while period, branch and
 * operation are unchanged, so the freight dataset, the note map and the m_ultimo fields must
 * change together. The two option groups are read by button position, on which the mapping to the
 * component's codes rests.
 */
#include "tax/sintegra/GeraArquivoSintegra.h"

#include "tax/dae/TelasDoDae.h"

#include "tax/sintegra/MovimentoSintegra.h"

#include "exports/Instalacao.h"
#include "exports/frame/NomesDosArquivos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DadoDaInstalacao.h"
#include "shell/Formatacao.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"
#include "tax/Consultas.h"
#include "tax/Instalacao.h"
#include "tax/sintegra/Sintegra.h"

#include <QComboBox>

#include <algorithm>
#include <cmath>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace cv::tax::sintegra {

namespace {

using consulta::Operacao;

data::Param texto(const char *nome, const QString &v) { return data::Param{QLatin1String(nome), v, data::FieldType::String}; }

QString campo(const data::ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asString(); }
double valor(const data::ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome))->asFloat(); }

// The sets made here share one provider and differ by connection; their SQL arrives when abre
// opens them.
data::ClientDataSet *conjunto(QObject *dono, const char *nome, remote::ConnectionBroker *broker)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    return ds;
}

void abre(data::ClientDataSet *ds, const QString &sql, const data::Params &params)
{
    // A set is opened again for a new selection, so it is closed before its text and parameters
    // change.
    ds->close();
    ds->setCommandText(sql);
    for (const data::Param &p : params)
        ds->setParam(p.name, p.value);
    ds->open();
}

QGroupBox *grupoDeOpcoes(QWidget *dono, const char *nome, const QString &titulo, const QStringList &itens)
{
    // Buttons are created in the order of itens, and that order is the index indiceDe and
    // defineIndice work with. None starts checked; the constructor and showEvent check the first.
    auto *g = new QGroupBox(titulo, dono);
    g->setObjectName(QLatin1String(nome));
    auto *l = new QVBoxLayout(g);
    for (const QString &i : itens)
        l->addWidget(new QRadioButton(i, g));
    return g;
}

// A registration as the records take it: its digits, or "ISENTO" when none or "0".
QString inscricaoOuIsento(const QString &inscricao)
{
    const QString d = shell::SoNumeros(inscricao);
    return d.isEmpty() || d == u"0" ? QStringLiteral("ISENTO") : d;
}

// The separator keeps apart pairs that would otherwise join to the same text: branch 1 with
// control 23 gives "1|23", branch 12 with control 3 gives "12|3". Trimming lets the key match when
// one query pads its columns and the other does not.
QString chaveDaNota(const QString &filial, const QString &controle) { return filial.trimmed() + u'|' + controle.trimmed(); }

}  // namespace

NumeroDoEndereco numeroDoEndereco(const QString &numero)
{
    // Cut to five characters, then split at the first one that is no digit: "45-B" gives 45 and
    // "-B", "S/N" gives 0 and "S/N", "12 AP 3" gives 12 and " AP".
    const QString n = numero.trimmed().left(5);
    // Gives toInt something to read when there are no digits. It also takes one of the five
    // places, so four digits of the number are kept: "12345" gives 1234.
    QString digitos = QStringLiteral("0");
    NumeroDoEndereco r;
    for (qsizetype i = 0; i < n.size(); ++i) {
        if (!n[i].isDigit()) {
            r.complemento = n.mid(i);
            break;
        }
        if (digitos.size() < 5)
            digitos += n[i];
    }
    r.numero = digitos.toInt();
    return r;
}

TForm_GeraArquivoSintegra::TForm_GeraArquivoSintegra(remote::ConnectionBroker *licenca, remote::ConnectionBroker *operacional,
                                                     remote::ConnectionBroker *cadastro, QWidget *parent)
    : QWidget(parent), Sintegra(std::make_unique<TSintegra>()), m_licenca(shell::brokerDaTela(licenca, QStringLiteral("Licenca"))),
      m_operacional(shell::brokerDaTela(operacional, QStringLiteral("Operacional"))),
      m_cadastro(shell::brokerDaTela(cadastro, QStringLiteral("OperacionalCadastro")))
{
    setObjectName(QStringLiteral("Form_GeraArquivoSintegra"));
    setWindowTitle(QStringLiteral("Gerar arquivo para entregra"));
    // Closing the form also destroys it, so a pointer to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    Sintegra->setNaturezaOperacao(TCodIdentificaOper::opeInterestaduais);
    Sintegra->OnErro = [this](const QString &e) { SintegraErro(e); };

    // The position of a button is cast to Operacao in seleciona and indexes naturezas in
    // preencheComponente, so moving or adding an option means changing those too.
    rgOperacao = grupoDeOpcoes(this, "rgOperacao", QStringLiteral("Operação "),
                               {QStringLiteral("Totalidade das operações do informante"),
                                QStringLiteral("Interestaduais (somente operações sujeitas ao regime de Substituição Tributária)"),
                                QStringLiteral("Interestaduais - Operações com ou sem Substituição Tributária")});
    // The position is cast to TCodFinalidade, so the buttons must keep the order of the
    // enumeration's values.
    rgFinalidade = grupoDeOpcoes(this, "rgFinalidade", QStringLiteral("Finalidade"),
                                 {QStringLiteral("Normal"), QStringLiteral("Retificação Total"), QStringLiteral("Retificação Aditiva"),
                                  QStringLiteral("Desfazimento")});
    auto data = [this](const char *nome) {
        auto *e = new ui::MaskEdit(this);
        e->setObjectName(QLatin1String(nome));
        // btnGerarClick parses the text as dd/MM/yyyy with the slashes in it, so mask and format
        // have to change together.
        e->setEditMask(QStringLiteral("!99/99/0000;1;_"));
        return e;
    };
    edData01 = data("edData01");
    edData02 = data("edData02");
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    Edit_Responsavel = new QLineEdit(this);
    Edit_Responsavel->setObjectName(QStringLiteral("Edit_Responsavel"));
    btnGerar = new QPushButton(QStringLiteral("&OK"), this);
    btnGerar->setObjectName(QStringLiteral("btnGerar"));
    btnCancela = new QPushButton(QStringLiteral("Cancela"), this);
    btnCancela->setObjectName(QStringLiteral("btnCancela"));

    auto *raiz = new QVBoxLayout(this);
    raiz->addWidget(rgOperacao);
    raiz->addWidget(rgFinalidade);
    auto *grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Período"), this), 0, 0);
    grade->addWidget(edData01, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("até"), this), 0, 2);
    grade->addWidget(edData02, 0, 3);
    grade->addWidget(new QLabel(QStringLiteral("Filial"), this), 1, 0);
    grade->addWidget(ComboBox_Filial, 1, 1, 1, 3);
    grade->addWidget(new QLabel(QStringLiteral("Responsável"), this), 2, 0);
    grade->addWidget(Edit_Responsavel, 2, 1, 1, 3);
    raiz->addLayout(grade);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnGerar);
    botoes->addWidget(btnCancela);
    raiz->addLayout(botoes);
    connect(btnGerar, &QPushButton::clicked, this, &TForm_GeraArquivoSintegra::btnGerarClick);
    connect(btnCancela, &QPushButton::clicked, this, &TForm_GeraArquivoSintegra::btnCancelaClick);

    ClientDataSet_Empresa = conjunto(this, "ClientDataSet_Empresa", m_licenca);
    ClientDataSet_Filial = conjunto(this, "ClientDataSet_Filial", m_operacional);
    ClientDataSet_ContarRegistros = conjunto(this, "ClientDataSet_ContarRegistros", m_cadastro);
    ClientDataSet_Conhecimento = conjunto(this, "ClientDataSet_Conhecimento", m_cadastro);
    ClientDataSet_NotaFiscal = conjunto(this, "ClientDataSet_NotaFiscal", m_cadastro);
    defineIndice(rgOperacao, 0);
    defineIndice(rgFinalidade, 0);
    // Comes last because it opens two of the datasets and fills the combo box and the edit made
    // above.
    FormCreate();
}

TForm_GeraArquivoSintegra::~TForm_GeraArquivoSintegra() = default;

int TForm_GeraArquivoSintegra::indiceDe(const QGroupBox *grupo) const
{
    // findChildren gives the buttons in the order they were created. With none checked the answer
    // is -1, which preencheComponente clamps to 0.
    const QList<QRadioButton *> itens = grupo->findChildren<QRadioButton *>();
    for (int i = 0; i < itens.size(); ++i)
        if (itens[i]->isChecked())
            return i;
    return -1;
}

void TForm_GeraArquivoSintegra::defineIndice(QGroupBox *grupo, int indice)
{
    const QList<QRadioButton *> itens = grupo->findChildren<QRadioButton *>();
    // An index outside the group is ignored and the present choice stays.
    if (indice >= 0 && indice < itens.size())
        itens[indice]->setChecked(true);
}

void TForm_GeraArquivoSintegra::FormCreate()
{
    const shell::TConfig &config = shell::Config();
    // A remote failure is reported and the form still opens, with what was read up to then. The
    // server's date is read last, so it stays unset when one of the two queries fails.
    try {
        abre(ClientDataSet_Empresa, QString::fromLatin1(consulta::DeclaranteSintegra), {texto("Filial", config.Filial)});
        if (!ClientDataSet_Empresa->isEmpty()) {
            const auto *e = ClientDataSet_Empresa;
            m_razao = campo(e, "RazaoSocial").trimmed().left(35);
            m_cnpj = shell::SoNumeros(campo(e, "Cnpj")).left(14);
            m_inscricao = shell::SoNumeros(campo(e, "Inscricao")).left(14);
            m_endereco = campo(e, "Endereco").trimmed().left(34);
            const NumeroDoEndereco n = numeroDoEndereco(campo(e, "Numero"));
            m_numero = n.numero;
            m_complemento = n.complemento.left(22);
            m_bairro = campo(e, "Bairro").trimmed().left(15);
            m_municipio = campo(e, "Cidade").trimmed().left(30);
            m_cep = shell::SoNumeros(campo(e, "Cep")).left(8);
            m_uf = campo(e, "Uf").left(2);
            // The "0" in front keeps fax and phone from being empty when the company row has none.
            m_fax = (QStringLiteral("0") + shell::SoNumeros(campo(e, "Fax"))).left(10);
            m_fone = (QStringLiteral("0") + shell::SoNumeros(campo(e, "Fone"))).left(12);
        }
        ClientDataSet_Empresa->close();
        abre(ClientDataSet_Filial, QString::fromLatin1(consulta::FiliaisSintegra), {});
        QList<QStringList> filiais;
        for (ClientDataSet_Filial->first(); !ClientDataSet_Filial->eof(); ClientDataSet_Filial->next())
            filiais << QStringList{campo(ClientDataSet_Filial, "Filial"), campo(ClientDataSet_Filial, "Sigla")};
        ClientDataSet_Filial->close();
        // btnGerarClick gets the branch back out of the entry's text through filialDaEntrada, so
        // the layout chosen here must be one that function can take apart.
        ComboBox_Filial->addItems(exports::frame::entradasDasFiliais({exports::frame::FormaDaFilial::Traco, false}, filiais));
        ComboBox_Filial->setCurrentIndex(ComboBox_Filial->count() ? 0 : -1);
        // The final date may not pass the server's day, whatever the workstation's clock says.
        m_hoje = registers::DataDoServidor(m_licenca);
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
    // Stands outside the try, so the login is offered as the responsible person even after a
    // remote failure.
    m_responsavel = config.Login.left(28);
    Edit_Responsavel->setText(m_responsavel);
}

void TForm_GeraArquivoSintegra::showEvent(QShowEvent *e)
{
    // A dialog's border: neither minimised nor maximised.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QWidget::showEvent(e);
    // Showing the form sets both options back to the first one; dates, branch and responsible
    // person are left as they were.
    defineIndice(rgOperacao, 0);
    defineIndice(rgFinalidade, 0);
    edData01->setFocus();
}

void TForm_GeraArquivoSintegra::SintegraErro(const QString &aErro)
{
    ui::messageBox(aErro, {}, ui::MessageButtons::Ok, ui::MessageIcon::None);
}

// Fills the freight dataset and the note map for one period, branch and operation. False means the
// user has already been told why and no file should be written; a remote error leaves as an
// exception, which btnGerarClick catches. On true ClientDataSet_Conhecimento stays open, because
// preencheComponente reads it.
bool TForm_GeraArquivoSintegra::seleciona(int operacao, const QString &filial, const QDate &inicio, const QDate &fim)
{
    const Operacao op = Operacao(operacao);
    data::Params p = shell::parametrosDoPeriodo(inicio, fim, QStringLiteral("DataInicial"), QStringLiteral("DataFinal"));
    // The list grows in stages: the count runs with period and branch, and the series and status
    // texts are added afterwards for the two selections.
    p << texto("FilialLancamento", filial);
    abre(ClientDataSet_ContarRegistros, consulta::contagemSintegra(op), p);
    m_contagem = ClientDataSet_ContarRegistros->isEmpty() ? 0 : int(valor(ClientDataSet_ContarRegistros, "Registros"));
    ClientDataSet_ContarRegistros->close();

    const bool semRemetente = instalacao::sintegraSemRemetenteExcluido(shell::Config().NomeFantasia);
    p << texto("SerieNfst", QStringLiteral("NFST")) << texto("SerieMinuta", QStringLiteral("MINUTA"))
      << texto("Cancelado", QStringLiteral("CANCELADO")) << texto("Impresso", QStringLiteral("DOCUMENTO IMPRESSO"));
    if (semRemetente) {
        const QString remetente = shell::dadoDaInstalacao(instalacao::chave::RemetenteExcluidoDoSintegra);
        // Stops before the queries are opened, as the RemetenteExcluido value they are to get is
        // empty.
        if (remetente.isEmpty()) {
            ui::messageBox(exports::instalacao::faltaDadoDaInstalacao(instalacao::chave::RemetenteExcluidoDoSintegra), {},
                           ui::MessageButtons::Ok, ui::MessageIcon::Warning);
            return false;
        }
        p << texto("RemetenteExcluido", remetente);
    }
    // Stands after the check above, so a press that stops at the missing setting is not counted.
    ++m_selecoes;
    {
        // Lives in its own block so that it is gone before the message about an empty period can
        // appear.
        shell::ProcessaNoEscopo espera(QStringLiteral("Selecionando registros..."));
        abre(ClientDataSet_Conhecimento, consulta::conhecimentosSintegra(op, semRemetente), p);
        abre(ClientDataSet_NotaFiscal, consulta::notasSintegra(op, semRemetente), p);
    }
    m_notas.clear();
    // A freight can have several notes, so the map holds a list for each key, in query order. Once
    // the rows are copied the dataset can be closed.
    for (ClientDataSet_NotaFiscal->first(); !ClientDataSet_NotaFiscal->eof(); ClientDataSet_NotaFiscal->next())
        m_notas[chaveDaNota(campo(ClientDataSet_NotaFiscal, "FilialLancamento"), campo(ClientDataSet_NotaFiscal, "Controle"))]
            << Nota{campo(ClientDataSet_NotaFiscal, "NotaFiscal"), valor(ClientDataSet_NotaFiscal, "ValorDaNota")};
    ClientDataSet_NotaFiscal->close();
    // Decided by the freights alone: without them the job ends here even if notes were found.
    if (ClientDataSet_Conhecimento->isEmpty()) {
        ui::messageBox(QStringLiteral("Não há movimento para o período informado!"), {}, ui::MessageButtons::Ok,
                       ui::MessageIcon::Information);
        ClientDataSet_Conhecimento->close();
        return false;
    }
    return true;
}

void TForm_GeraArquivoSintegra::preencheComponente(int operacao, const QDate &inicio, const QDate &fim)
{
    Sintegra->setDataInicial(inicio);
    Sintegra->setDataFinal(fim);
    Sintegra->setDataAtual(m_hoje);
    static const TCodIdentificaOper naturezas[] = {TCodIdentificaOper::opeTotal, TCodIdentificaOper::opeInterestSubTributaria,
                                                   TCodIdentificaOper::opeInterestaduais};
    // Positions 0, 1 and 2 become members that CodigoNatureza writes as 3, 1 and 2, so the
    // position must not be used as the code.
    Sintegra->setNaturezaOperacao(naturezas[std::clamp(operacao, 0, 2)]);
    Sintegra->setFinalidade(TCodFinalidade(std::clamp(indiceDe(rgFinalidade), 0, 3)));
    TSintegraEmpresa &e = Sintegra->Empresa();
    e.setRazaoSocial(m_razao);
    e.setCNPJ(m_cnpj);
    // InscEstadualValida accepts this word with whatever state is given, while an empty
    // registration would fail there.
    e.setInscEstadual(m_inscricao.isEmpty() ? QStringLiteral("ISENTO") : m_inscricao);
    e.setEndereco(m_endereco);
    e.setComplemento(m_complemento);
    e.setNumero(m_numero);
    e.setBairro(m_bairro);
    e.setMunicipio(m_municipio);
    e.setCEP(m_cep);
    e.setUF(m_uf);
    e.setFax(m_fax);
    e.setFone(m_fone);
    e.setResponsavel(m_responsavel);
    e.setSubstitutoTributario(false);
    e.setContribuinteIPI(false);
    // The component is kept between presses of OK, so the records of an earlier press have to go
    // or they would be in the next file again.
    Sintegra->LimparRegistros();

    shell::MostraProcessa(QStringLiteral("Gerando informações para o sintegra..."), m_contagem);
    const auto *c = ClientDataSet_Conhecimento;
    for (ClientDataSet_Conhecimento->first(); !ClientDataSet_Conhecimento->eof(); ClientDataSet_Conhecimento->next()) {
        TSintegraReg70_unico &r = Sintegra->Registro70().Add();
        // Reduced to digits because it is compared below with the sender's CNPJ, which may be
        // punctuated differently.
        const QString pagador = shell::SoNumeros(campo(c, "CnpjResponsavelPeloFrete"));
        r.setCNPJEmitente(pagador);
        r.setInscEstEmitente(inscricaoOuIsento(campo(c, "InscricaoRFrete")));
        r.setDataEmissao(c->fieldByName(QStringLiteral("DataDeEmissao"))->asDateTime().date());
        r.setUF(campo(c, "UfRFrete"));
        r.setModelo(8);
        r.setSerie(QStringLiteral("U"));
        r.setSubSerie(QString());
        // Without digits the text is "0" and the number 0. A number beyond the range of int makes
        // toInt return 0 as well.
        r.setNumero((QStringLiteral("0") + shell::SoNumeros(campo(c, "Conhecimento"))).toInt());
        // Class and code are joined and filled up with zeros to four characters: "5" and "353"
        // give 5353, "5" and an empty code give 5000.
        r.setCFOP((campo(c, "ClasseCfop") + campo(c, "Cfop") + QStringLiteral("0000")).left(4));
        const double total = valor(c, "FreteTotal"), base = valor(c, "FreteBaseDeCalculo");
        r.setValorTotal(total);
        r.setBaseCalcICMS(base);
        r.setValorICMS(valor(c, "FreteIcms"));
        // The part of the freight outside the tax base: a total of 100 with a base of 80 gives 20.
        // The absolute value keeps it from going negative when the base is the larger.
        r.setIsentaNTributada(std::abs(total - base));
        r.setOutras(valor(c, "FreteOutros"));
        // An empty column counts as C. The first letter decides, so "FOB" becomes frFOB, and a
        // letter other than C or F becomes frOUTRO.
        const QString cifFob = (campo(c, "CifFob") + QStringLiteral("C")).left(1);
        r.setModFrete(cifFob == u"C" ? TModalidadeFrete::frCIF : cifFob == u"F" ? TModalidadeFrete::frFOB : TModalidadeFrete::frOUTRO);
        const bool cancelado = campo(c, "SituacaoDaImpressaoDoCtrc").trimmed() == u"CANCELADO";
        r.setSituacao(cancelado ? TSitNotaFiscal::nfCancelado : TSitNotaFiscal::nfNormal);
        // A cancelled freight keeps its own record but gets no note records below it.
        if (!cancelado) {
            // The payer's counterpart: the receiver when the sender pays, else the sender.
            const bool remetentePaga = pagador == shell::SoNumeros(campo(c, "CnpjRemetente"));
            // When a third party pays, the counterpart is the sender. If neither payer nor sender
            // has digits the two compare equal, and the receiver is taken.
            const QString outro = shell::SoNumeros(campo(c, remetentePaga ? "CnpjDestinatario" : "CnpjRemetente"));
            const QString ieOutro = inscricaoOuIsento(campo(c, remetentePaga ? "InscricaoDestinatario" : "InscricaoRemetente"));
            const QString ufOutro = campo(c, remetentePaga ? "UfDestinatario" : "UfRemetente");
            // value() returns an empty list for a freight without notes, which then simply gets no
            // note records.
            for (const Nota &n : m_notas.value(chaveDaNota(campo(c, "FilialLancamento"), campo(c, "Controle")))) {
                TSintegraReg71_unico &nf = r.Registro71().Add();
                // These fields are copied from r, so r's own must be set before this loop.
                nf.setDataEmissao(r.DataEmissao());
                nf.setModelo(r.Modelo());
                nf.setSerie(r.Serie());
                nf.setSubSerie(r.SubSerie());
                nf.setNumero(r.Numero());
                nf.setCNPJTomador(r.CNPJEmitente());
                nf.setInscEstTomador(r.InscEstEmitente());
                nf.setUFTomador(r.UF());
                nf.setCNPJRemetDest(outro);
                nf.setInscEstRemetDest(ieOutro);
                nf.setUFRemetDest(ufOutro);
                // The note map carries number and value, so the date is taken from the freight,
                // and model and series are fixed.
                nf.setNFDataEmissao(r.DataEmissao());
                nf.setNFModelo(1);
                nf.setNFSerie(QStringLiteral("U"));
                // Keeps the first six digits: "1234567" gives 123456.
                nf.setNFNumero((QStringLiteral("0") + shell::SoNumeros(n.numero).left(6)).toInt());
                nf.setNFValorTotal(n.valor);
            }
        }
        // The progress window may not be there, hence the test. This loop does not go back to the
        // event loop, so the repaint is asked for on each row.
        if (shell::TForm_Processa *w = shell::Form_Processa()) {
            w->stepIt();
            w->repaintNow();
        }
    }
    shell::FechaProcessa();
}

void TForm_GeraArquivoSintegra::btnGerarClick()
{
    const QString filial = exports::frame::filialDaEntrada(ComboBox_Filial->currentText());
    const QDate inicio = QDate::fromString(edData01->text(), QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(edData02->text(), QStringLiteral("dd/MM/yyyy"));
    // The dates parsed above may be invalid until this loop has passed. The texts are tested in
    // screen order, and the first wrong one gets the focus.
    for (auto [edit, nome] : {std::pair{edData01, "Período"}, std::pair{edData02, "até"}})
        if (!QDate::fromString(edit->text(), QStringLiteral("dd/MM/yyyy")).isValid()) {
            ui::messageBox(QStringLiteral("\"%1\" não é uma data válida (%2)!").arg(edit->text(), QString::fromUtf8(nome)), {},
                           ui::MessageButtons::Ok, ui::MessageIcon::Warning);
            edit->setFocus();
            return;
        }
    const int operacao = indiceDe(rgOperacao);
    try {
        // Purpose and responsible person are not compared, as they do not enter the queries; after
        // changing them the file is made from the same rows.
        const bool mesmaSelecao = m_selecaoAberta && inicio == m_ultimoInicio && fim == m_ultimoFim && operacao == m_ultimaOperacao
                                  && filial == m_ultimaFilial;
        if (!mesmaSelecao) {
            // Cleared before the attempt, because seleciona replaces the open sets and the old
            // keys would no longer describe them if it failed. The new keys are stored after
            // success.
            m_selecaoAberta = false;
            if (!seleciona(operacao, filial, inicio, fim))
                return;
            m_selecaoAberta = true;
            m_ultimoInicio = inicio;
            m_ultimoFim = fim;
            m_ultimaOperacao = operacao;
            m_ultimaFilial = filial;
        } else {
            // The count belongs to a new selection; for a repeated one the progress window gets 0
            // as its total.
            m_contagem = 0;
        }
    } catch (const data::RemoteError &e) {
        // A progress window left open by the failed step is closed before the message appears.
        shell::FechaProcessa();
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    const QString responsavel = Edit_Responsavel->text().trimmed();
    if (responsavel != m_responsavel)
        m_responsavel = responsavel.left(28);
    // The component is filled before the file name is asked for. Cancelling the dialog leaves the
    // selection open, so the next OK can reuse it.
    preencheComponente(operacao, inicio, fim);

    QFileDialog dialogo(this, QStringLiteral("Salvar arquivo"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setNameFilter(QStringLiteral("Arquivos de texto (*.txt)"));
    dialogo.setDirectory(os::dialogStartPath());
    if (ui::runModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    const QString nome = QDir::toNativeSeparators(dialogo.selectedFiles().first());
    if (Sintegra->GerarArquivo(nome))
        ui::messageBox(QStringLiteral("Arquivo \"%1\" gerado com exito!").arg(nome), QStringLiteral("Geração"), ui::MessageButtons::Ok,
                       ui::MessageIcon::Error);
    else
        ui::messageBox(QStringLiteral("Foram encontrados erros!"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
}

void TForm_GeraArquivoSintegra::btnCancelaClick()
{
    ClientDataSet_Empresa->close();
    ClientDataSet_Conhecimento->close();
    ClientDataSet_Filial->close();
    // The freight dataset has just been closed, so the flag that allows its reuse must fall with
    // it.
    m_selecaoAberta = false;
    Sintegra->LimparRegistros();
    close();
}

void registraTelasSintegra()
{
    // The factories pass no arguments, so the constructor's default brokers go to brokerDaTela
    // together with the connection names.
    ui::registerScreen(QStringLiteral("TForm_GeraArquivoSintegra"), [] { return new TForm_GeraArquivoSintegra; });
    ui::registerScreen(QStringLiteral("TForm_MovimentoSintegra"), [] { return new TForm_MovimentoSintegra; });
    ui::registerScreen(QStringLiteral("TForm_ValidaPR"), [] { return new TForm_ValidaPR; });
    dae::registraTelasDoDae();
}

}  // namespace cv::tax::sintegra
