// The pages of TForm_Edi that turn a received NOTFIS file into bills: its parties validated,
// their cities corrected, and one bill per recipient generated on the server.
#include "edi/Consultas.h"
#include "edi/import/Edi.h"
#include "edi/import/GradeEdi.h"
#include "edi/import/LeituraEdi.h"
#include "edi/import/Pendencias.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::edi {

namespace {

QString utf(const char *s) { return QString::fromUtf8(s); }

struct PainelDoRegistro {
    const char *registro, *titulo;
};
// The position in this table is the panel's number all through the class: its index in Paineis,
// its tab in PageControl_Correcao and its slot in the counts of VerificaPendencias. A new order
// here has to be matched in edi::VerificaPendencias, which answers with the same number.
const PainelDoRegistro kPaineis[] = {{"311", "Embarcadores"},
                                     {"312", "Destinatarios"},
                                     {"315", "Consignatários"},
                                     {"316", "Redespachos"},
                                     {"317", "Responsaveis pelo Frete"}};

// Null when the NOTFIS list lacks the code. The callers use the result without a test, so each
// code in kPaineis has to be in that list.
const RegistroEdi *registroNotfis(const QString &codigo)
{
    for (const RegistroEdi &r : registrosDoTipo(QStringLiteral("NOTFIS")))
        if (r.codigo == codigo)
            return &r;
    return nullptr;
}

// A field the query doesn't return and a blank one both come out as an empty string, so a wrong
// column name shows as an empty value and not as an error.
QString campo(const data::ClientDataSet *ds, const QString &nome)
{
    const data::Field *f = ds->findField(nome);
    return f ? f->asString().trimmed() : QString();
}

}  // namespace

// An empty key means that no file is chosen: the list is closed or has no rows, or the current
// row's key is blank. IniciarValidacao and GerarConhecimento stop on it.
QString TForm_Edi::chaveAtual() const
{
    if (!ClientDataSet_Arquivo->active() || ClientDataSet_Arquivo->isEmpty())
        return {};
    return ClientDataSet_Arquivo->fieldByName(QStringLiteral("Chave"))->asString().trimmed();
}

// Builds the three pages in the order of the work and creates their datasets without opening them,
// which is left to entraNaPagina and VerificaPendencias. currentChanged is connected last, after
// the tabs are added, so that building the pages can't start a query.
void TForm_Edi::montaPaginasDaValidacao()
{
    // "Validação de Registros"
    auto *validacao = new QWidget(PageControl);
    validacao->setObjectName(QStringLiteral("TabSheet_Validacao"));
    auto *vv = new QVBoxLayout(validacao);
    Button_IniciarValidacao = new QPushButton(utf("Iniciar Validação"), validacao);
    Button_IniciarValidacao->setObjectName(QStringLiteral("Button_IniciarValidacao"));
    ProgressBar_Validacao = new QProgressBar(validacao);
    ProgressBar_Validacao->setObjectName(QStringLiteral("ProgressBar_Validacao"));
    ProgressBar_Validacao->setValue(0);
    vv->addWidget(Button_IniciarValidacao, 0, Qt::AlignLeft);
    vv->addWidget(ProgressBar_Validacao);
    Label_Validacao = new QLabel(validacao);
    Label_Validacao->setObjectName(QStringLiteral("Label_Validacao"));
    vv->addWidget(Label_Validacao);
    vv->addStretch(1);
    PageControl->addTab(validacao, utf("Validação de Registros"));

    // "Correção dos Registros": one panel per party record
    m_paginaCorrecao = new QWidget(PageControl);
    m_paginaCorrecao->setObjectName(QStringLiteral("TabSheet_Correcao"));
    auto *vc = new QVBoxLayout(m_paginaCorrecao);
    PageControl_Correcao = new QTabWidget(m_paginaCorrecao);
    PageControl_Correcao->setObjectName(QStringLiteral("PageControl_Correcao"));
    vc->addWidget(PageControl_Correcao);
    for (const PainelDoRegistro &p : kPaineis) {
        PainelDeCorrecao painel;
        painel.registro = QLatin1String(p.registro);
        // Record 311 numbers its fields differently from the other four, so each column name is
        // chosen by this flag: the city is C05 in 311 and C07 elsewhere, the state C07 in 311 and
        // C10 elsewhere. C07 alone therefore doesn't tell which of the two it is.
        const bool remetente = painel.registro == u"311";
        painel.lista = new data::ClientDataSet(this);
        painel.lista->setObjectName(QStringLiteral("ClientDataSet_Pendentes") + painel.registro);
        painel.lista->setRemoteServer(m_edi);
        painel.lista->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        painel.lista->setCommandText(QString::fromLatin1(consulta::RegistrosPendentes).arg(registroNotfis(painel.registro)->tabela));
        auto *w = new QWidget(PageControl_Correcao);
        auto *v = new QVBoxLayout(w);
        QList<data::DataSetModel::Column> colunas{
            {remetente ? QStringLiteral("C09NomeEmbarcadora") : QStringLiteral("C02RazaoSocial"), utf("Razão Social"), 280, {}},
            {remetente ? QStringLiteral("C02Cnpj") : QStringLiteral("C03Cnpj"), QStringLiteral("Cnpj"), 140, {}},
            {remetente ? QStringLiteral("C04Endereco") : QStringLiteral("C05Endereco"), utf("Endereço"), 220, {}},
            {remetente ? QStringLiteral("C05Cidade") : QStringLiteral("C07Cidade"), QStringLiteral("Cidade"), 180, {}},
            {remetente ? QStringLiteral("C07Estado") : QStringLiteral("C10Estado"), QStringLiteral("Uf"), 70, {}},
            {remetente ? QStringLiteral("C06Cep") : QStringLiteral("C08Cep"), QStringLiteral("Cep"), 0, {}}};
        const QByteArray nomeDaGrade = "DBGrid_Pendentes" + painel.registro.toLatin1();
        painel.grade = novaGrade(w, nomeDaGrade.constData(), painel.lista, colunas);
        v->addWidget(painel.grade, 1);
        auto *h = new QHBoxLayout;
        painel.cidade = new QLineEdit(w);
        painel.cidade->setObjectName(QStringLiteral("Edit_Cidade") + painel.registro);
        painel.uf = new QLineEdit(w);
        painel.uf->setObjectName(QStringLiteral("Edit_Uf") + painel.registro);
        painel.uf->setMaxLength(2);
        painel.uf->setMaximumWidth(50);
        painel.corrigir = new QPushButton(QStringLiteral("Corrigir"), w);
        painel.corrigir->setObjectName(QStringLiteral("Button_Corrigir") + painel.registro);
        h->addWidget(new QLabel(QStringLiteral("Cidade"), w));
        h->addWidget(painel.cidade, 1);
        h->addWidget(new QLabel(QStringLiteral("Uf"), w));
        h->addWidget(painel.uf);
        h->addWidget(painel.corrigir);
        v->addLayout(h);
        PageControl_Correcao->addTab(w, QString::fromUtf8(p.titulo));
        // Taken before the append, so it is the position this panel will have. The lambdas keep
        // the number and not a reference to the panel, since a later append may move the list's
        // elements.
        const int indice = int(Paineis.size());
        // the edits follow the list's current row, in upper case as the register keeps cities
        const auto mostra = [this, indice] {
            const PainelDeCorrecao &pn = Paineis[indice];
            const bool r311 = pn.registro == u"311";
            const bool tem = pn.lista->active() && !pn.lista->isEmpty();
            pn.cidade->setText(tem ? campo(pn.lista, r311 ? QStringLiteral("C05Cidade") : QStringLiteral("C07Cidade")) : QString());
            pn.uf->setText(tem ? campo(pn.lista, r311 ? QStringLiteral("C07Estado") : QStringLiteral("C10Estado")) : QString());
            pn.corrigir->setEnabled(tem);
        };
        connect(painel.lista, &data::ClientDataSet::scrolled, this, mostra);
        connect(painel.lista, &data::ClientDataSet::dataSetChanged, this, mostra);
        // textEdited comes only from typing, not from setText, so the handler doesn't call itself
        // and the text loaded by mostra doesn't pass through it.
        for (QLineEdit *e : {painel.cidade, painel.uf})
            connect(e, &QLineEdit::textEdited, e, [e](const QString &t) { e->setText(t.toUpper()); });
        connect(painel.corrigir, &QPushButton::clicked, this, [this, indice] { Corrigir(indice); });
        painel.corrigir->setEnabled(false);
        Paineis.append(painel);
    }
    PageControl->addTab(m_paginaCorrecao, utf("Correção dos Registros"));

    // "Gerar Conhecimentos"
    m_paginaGerar = new QWidget(PageControl);
    m_paginaGerar->setObjectName(QStringLiteral("TabSheet_GerarConhecimentos"));
    auto *vg = new QVBoxLayout(m_paginaGerar);
    auto *hg = new QHBoxLayout;
    Edit_UfColeta = new QLineEdit(m_paginaGerar);
    Edit_UfColeta->setObjectName(QStringLiteral("Edit_UfColeta"));
    Edit_UfColeta->setMaxLength(2);
    Edit_UfColeta->setMaximumWidth(50);
    Edit_CidadeColeta = new QLineEdit(m_paginaGerar);
    Edit_CidadeColeta->setObjectName(QStringLiteral("Edit_CidadeColeta"));
    for (QLineEdit *e : {Edit_UfColeta, Edit_CidadeColeta})
        connect(e, &QLineEdit::textEdited, e, [e](const QString &t) { e->setText(t.toUpper()); });
    CheckBox_Redespacho = new QCheckBox(QStringLiteral("Gerar Ctrc para Redespacho "), m_paginaGerar);
    CheckBox_Redespacho->setObjectName(QStringLiteral("CheckBox_Redespacho"));
    Button_GerarConhecimento = new QPushButton(QStringLiteral("Gerar Conhecimento"), m_paginaGerar);
    Button_GerarConhecimento->setObjectName(QStringLiteral("Button_GerarConhecimento"));
    Button_GerarConhecimento->setEnabled(false);
    hg->addWidget(new QLabel(QStringLiteral("Uf de Coleta"), m_paginaGerar));
    hg->addWidget(Edit_UfColeta);
    hg->addWidget(new QLabel(QStringLiteral("Cidade de Coleta"), m_paginaGerar));
    hg->addWidget(Edit_CidadeColeta, 1);
    hg->addWidget(CheckBox_Redespacho);
    hg->addWidget(Button_GerarConhecimento);
    vg->addLayout(hg);
    ProgressBar_Geracao = new QProgressBar(m_paginaGerar);
    ProgressBar_Geracao->setObjectName(QStringLiteral("ProgressBar_Geracao"));
    ProgressBar_Geracao->setValue(0);
    vg->addWidget(ProgressBar_Geracao);
    ClientDataSet_Destinatarios = new data::ClientDataSet(this);
    ClientDataSet_Destinatarios->setObjectName(QStringLiteral("ClientDataSet_Destinatarios"));
    ClientDataSet_Destinatarios->setRemoteServer(m_edi);
    ClientDataSet_Destinatarios->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Destinatarios->setCommandText(QLatin1String(consulta::DestinatariosDoArquivo));
    vg->addWidget(novaGrade(m_paginaGerar, "DBGrid_Destinatarios", ClientDataSet_Destinatarios,
                                   {{QStringLiteral("C02RazaoSocial"), utf("Destinatário"), 300, {}},
                                    {QStringLiteral("C03Cnpj"), QStringLiteral("Cnpj"), 140, {}},
                                    {QStringLiteral("C07Cidade"), QStringLiteral("Cidade"), 180, {}},
                                    {QStringLiteral("C10Estado"), QStringLiteral("Uf"), 70, {}},
                                    {QStringLiteral("SituacaoDoRegistro"), utf("Situação"), 150, {}},
                                    {QStringLiteral("ControleGerado"), QStringLiteral("Conhecimento"), 0, {}}}),
                  1);
    PageControl->addTab(m_paginaGerar, QStringLiteral("Gerar Conhecimentos"));

    connect(Button_IniciarValidacao, &QPushButton::clicked, this, &TForm_Edi::IniciarValidacao);
    connect(Button_GerarConhecimento, &QPushButton::clicked, this, &TForm_Edi::GerarConhecimento);
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int i) { entraNaPagina(PageControl->widget(i)); });
}

// Reads the page's data again at each entry, because the chosen file or its records may have
// changed since the last one. Pages other than these two need nothing here.
void TForm_Edi::entraNaPagina(QWidget *pagina)
{
    if (pagina == m_paginaCorrecao) {
        const QString chave = chaveAtual();
        for (PainelDeCorrecao &p : Paineis)
            try {
                // The parameters are changed with the list closed, and open() then runs the query
                // for the current file. The first failure leaves the loop, so a lost connection
                // gives one message and not five.
                p.lista->close();
                p.lista->setParam(QStringLiteral("P0"), chave);
                p.lista->setParam(QStringLiteral("P1"), QStringLiteral("CADASTRAR CLIENTE"));
                p.lista->open();
            } catch (const std::exception &e) {
                ui::showMessage(QString::fromUtf8(e.what()));
                return;
            }
    } else if (pagina == m_paginaGerar) {
        try {
            data::ClientDataSet filial;
            filial.setRemoteServer(m_edi);
            filial.setProviderName(QStringLiteral("DataSetProvider_Geral"));
            filial.setCommandText(QLatin1String(consulta::CidadeDaFilial));
            filial.setParam(QStringLiteral("P0"), shell::Config().Filial);
            filial.open();
            // A branch without a row leaves both edits as they were; otherwise each entry replaces
            // what was typed in them.
            if (!filial.isEmpty()) {
                Edit_CidadeColeta->setText(campo(&filial, QStringLiteral("Cidade")).toUpper());
                Edit_UfColeta->setText(campo(&filial, QStringLiteral("Uf")).toUpper());
            }
            ClientDataSet_Destinatarios->close();
            ClientDataSet_Destinatarios->setParam(QStringLiteral("P0"), chaveAtual());
            ClientDataSet_Destinatarios->open();
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
            return;
        }
        // The key is tested first: with no file chosen the check is skipped, and so is the message
        // it could show.
        Button_GerarConhecimento->setEnabled(!chaveAtual().isEmpty() && VerificaPendencias());
    }
}

// True when edi::VerificaPendencias finds nothing pending in the row counts. Otherwise the panel
// it names is brought forward in PageControl_Correcao and its message shown, while the outer page
// stays the same. With releia false, a list already open is counted as it stands, without the rows
// Corrigir took out, and only closed ones are read.
bool TForm_Edi::VerificaPendencias(bool releia)
{
    const QString chave = chaveAtual();
    // One slot for each entry of kPaineis, so tamanhos[1] counts the 312 rows. A sixth panel would
    // need a larger array, here and in edi::VerificaPendencias.
    std::array<qsizetype, 5> tamanhos{};
    for (qsizetype i = 0; i < Paineis.size(); ++i) {
        PainelDeCorrecao &p = Paineis[i];
        if (releia || !p.lista->active()) {
            p.lista->close();
            p.lista->setParam(QStringLiteral("P0"), chave);
            p.lista->setParam(QStringLiteral("P1"), QStringLiteral("CADASTRAR CLIENTE"));
            p.lista->open();
        }
        tamanhos[size_t(i)] = p.lista->recordCount();
    }
    // The edi:: is needed: inside the class the bare name finds this method and not the free
    // function that weighs the counts.
    const Pendencia pendencia = edi::VerificaPendencias(tamanhos);
    if (pendencia.semPendencia())
        return true;
    PageControl_Correcao->setCurrentIndex(pendencia.painel);
    ui::showMessage(pendencia.mensagem);
    return false;
}

// One server call validates the whole file. Its result is the number of records left to correct,
// and it fills encontrados and cadastrados through the references. That number only goes to the
// label: the button for generating follows VerificaPendencias, which counts the lists.
void TForm_Edi::IniciarValidacao()
{
    const QString chave = chaveAtual();
    if (chave.isEmpty()) {
        ui::showMessage(QStringLiteral("Escolha o arquivo a validar"));
        return;
    }
    ProgressBar_Validacao->setRange(0, 1);
    ProgressBar_Validacao->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        int encontrados = 0, cadastrados = 0;
        const int pendentes = m_edi->appServer()
                                  .call(QStringLiteral("ValidarRegistrosNotfis"),
                                        {chave, remote::Arg::ref(encontrados), remote::Arg::ref(cadastrados)})
                                  .toInt();
        ProgressBar_Validacao->setValue(1);
        Label_Validacao->setText(utf("Partes já cadastradas: %1    Cadastradas agora: %2    A corrigir: %3")
                                     .arg(encontrados)
                                     .arg(cadastrados)
                                     .arg(pendentes));
        // Restored before VerificaPendencias, which may open a message the user has to answer; the
        // wait cursor would otherwise stay over it.
        QApplication::restoreOverrideCursor();
        Button_GerarConhecimento->setEnabled(VerificaPendencias());
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        Button_GerarConhecimento->setEnabled(false);
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // Shown also when records are left to correct: it tells that the validation ran to its end,
    // while the label and the button tell the outcome.
    ui::showMessage(utf("Validação concluída com Sucesso!"));
    LeArquivoAtual();
}

// Sends the typed city and state for the current row to the server, and takes the row off the list
// once the call returns. The validation isn't run again here.
void TForm_Edi::Corrigir(int indice)
{
    PainelDeCorrecao &p = Paineis[indice];
    if (!p.lista->active() || p.lista->isEmpty())
        return;
    const RegistroEdi *reg = registroNotfis(p.registro);
    // The values are joined in the order of reg->sequencias, as in "1;3;7". campo gives an empty
    // string for a missing field, so the others keep their places: "1;;7".
    QStringList sequencias;
    for (const QString &s : reg->sequencias)
        sequencias.append(campo(p.lista, s));
    try {
        m_edi->appServer().call(QStringLiteral("CorrigeRegistroNotfis"), {p.registro, chaveAtual(), sequencias.join(u';'),
                                                                           p.cidade->text().trimmed(), p.uf->text().trimmed()});
    } catch (const std::exception &e) {
        // the row stays: the record was not corrected
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    // the record keeps "CADASTRAR CLIENTE" until validated again; the list only lets it go
    p.lista->remove();
    // The removal is local. Merging the change log makes it part of the list's data, so it doesn't
    // stand as a deletion waiting to be sent to the server.
    p.lista->mergeChangeLog();
    // Checked only when this panel runs empty, so the user isn't told of the remaining rows after
    // each correction. The false matters: the server still has the corrected records marked, and
    // reading the lists again would bring them back.
    if (p.lista->isEmpty())
        Button_GerarConhecimento->setEnabled(VerificaPendencias(false));
}

// Asks the server for one bill per recipient, row by row. An exception normally refuses that
// recipient alone and the loop goes on, so a run may end with some bills made and others not; the
// counts and the reasons come in one message at the end.
void TForm_Edi::GerarConhecimento()
{
    const QString uf = Edit_UfColeta->text().trimmed().toUpper(), cidade = Edit_CidadeColeta->text().trimmed().toUpper();
    const QString chave = chaveAtual();
    if (chave.isEmpty() || !ClientDataSet_Destinatarios->active())
        return;
    int gerados = 0, jaGerados = 0;
    QStringList recusas;
    ProgressBar_Geracao->setRange(0, ClientDataSet_Destinatarios->recordCount());
    ProgressBar_Geracao->setValue(0);
    Button_GerarConhecimento->setEnabled(false);
    int ordem = 0;
    for (ClientDataSet_Destinatarios->first(); !ClientDataSet_Destinatarios->eof(); ClientDataSet_Destinatarios->next()) {
        // Declared inside the loop so that each row starts from false; the server sets it when the
        // recipient already had its bill. A call that returns adds to just one of the two
        // counters.
        bool ja = false;
        try {
            m_edi->appServer().call(QStringLiteral("GerarConhecimentoNotfis"),
                                    {chave, campo(ClientDataSet_Destinatarios, QStringLiteral("Sequencia000")),
                                     campo(ClientDataSet_Destinatarios, QStringLiteral("Sequencia310")),
                                     campo(ClientDataSet_Destinatarios, QStringLiteral("Sequencia311")),
                                     campo(ClientDataSet_Destinatarios, QStringLiteral("Sequencia312")), uf, cidade,
                                     CheckBox_Redespacho->isChecked() ? QStringLiteral("SIM") : QStringLiteral("NAO"), remote::Arg::ref(ja)});
            ++(ja ? jaGerados : gerados);
        } catch (const std::exception &e) {
            // The refusal is recognised by its text, accents included. If the wording changed on
            // one side only, the same message would be gathered once per recipient instead of
            // ending the run.
            const QString m = QString::fromUtf8(e.what());
            // a collection city the register lacks refuses every recipient alike: said once
            if (m == utf("Cidade de Coleta não encontrada, verifique")) {
                Button_GerarConhecimento->setEnabled(true);
                ui::showMessage(m);
                return;
            }
            recusas.append(m);
        }
        ProgressBar_Geracao->setValue(++ordem);
        // Lets the bar repaint between the server calls. User input is excluded, so no click can
        // change the row or the file in the middle of the loop.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    Button_GerarConhecimento->setEnabled(true);
    try {
        ClientDataSet_Destinatarios->refresh();
    } catch (const std::exception &) {
        // the list shows the bills on the next entry into the page
    }
    // The success heading needs a run with no refusal and no bill from before. With ten
    // recipients, seven new, two from before and one refused, the message opens with the counts 7,
    // 2 and 1, and the text of the refusal follows.
    QString m = recusas.isEmpty() && jaGerados == 0 ? utf("Conhecimentos Gerados com Sucesso!\r\r") : QString();
    m += utf("Conhecimentos gerados: %1\rJá gerados anteriormente: %2\rRecusados: %3").arg(gerados).arg(jaGerados).arg(recusas.size());
    if (!recusas.isEmpty())
        m += QStringLiteral("\r\r") + recusas.join(u'\r');
    ui::showMessage(m);
}

}  // namespace cv::edi
