/*
 * Finds the CT-e of a period and writes a text file from the list found. One base class carries
 * both kinds of file behind the m_g5 flag, and its two subclasses fix that flag, the G5 one adding
 * a percentage edit that stays hidden until Ctrl+P. A search has to come before a generation,
 * because gera() counts and reads the rows that the last search left in ClientDataSet_CTe. From
 * there the data goes through plain structs to arquivoSped or escreveArquivoG5, and the lines they
 * produce end up both in the file and in Memo_Arquivo. The list's cursor and order are shared
 * state: Sped takes its payer from the current row, and G5 writes its documents in the list's
 * order.
 */
#include "exports/sped/TelasSped.h"

#include "exports/Consultas.h"
#include "exports/Instalacao.h"
#include "exports/sped/ArquivoSped.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/DadoDaInstalacao.h"
#include "shell/Processa.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::exports::sped {

namespace {

using frame::ExecucaoDaExportacao;

// The parameter is typed as String explicitly, so a code such as a branch number travels as text.
data::Param textoSped(const char *n, const QString &v) { return data::Param{QLatin1String(n), v, data::FieldType::String}; }


// A column that the selection lacks gives an empty string instead of an error. A mistyped name is
// just as silent and shows up only as a blank in the file, so check names against the query when
// changing them.
QString textoDe(const data::ClientDataSet &ds, const char *n)
{
    const data::Field *f = ds.findField(QLatin1String(n));
    return f ? f->asString() : QString();
}
// Same tolerance as textoDe, with 0.0 for a missing column.
double valorDe(const data::ClientDataSet &ds, const char *n)
{
    const data::Field *f = ds.findField(QLatin1String(n));
    return f ? f->asFloat() : 0.0;
}

// Runs in the constructor's initializer list, before the base screen exists, so it may use its
// arguments and the session's configuration but nothing of the screen. The trimmed trade name goes
// into the default path: "DEMO " gives C:\Carrovelox 3.0\Sped_DEMO.txt.
frame::DeclaracaoDaExportacao declaracaoSped(bool g5, const QDate &hoje)
{
    frame::DeclaracaoDaExportacao d;
    d.nome = g5 ? QStringLiteral("Form_SpedPhoenix") : QStringLiteral("Form_Sped");
    d.legenda = g5 ? QString::fromUtf8("Geração Arquivo Exportação G5") : QString::fromUtf8("Geração Arquivo Exportação Sped");
    d.textoDoGerar = g5 ? QStringLiteral("Gerar Arquivo G5") : QStringLiteral("Gerar Arquivo Sped");
    // the G5 percentage lives in the grid, on its three installations only
    d.comFator = false;
    frame::ArquivoDaTela a;
    // This name is the key by which gera() asks for the path and for the edit's text; change it in
    // those places too.
    a.edit = "Edit_Sped";
    a.botao = "SpeedButton_ArqHum";
    a.rotulo = QStringLiteral("Arquivo");
    a.padrao = QStringLiteral("C:\\Carrovelox 3.0\\Sped_") + shell::Config().NomeFantasia.trimmed() + QStringLiteral(".txt");
    a.visivel = false;
    d.arquivos = {a};
    d.hoje = hoje;
    return d;
}

// An empty value ends the run with an exception that names the missing item. gera() calls this
// before it opens the output file, so a gap in the installation's data is found before a file is
// begun.
QString dadoObrigatorio(const char *chave)
{
    const QString valor = shell::dadoDaInstalacao(chave);
    if (valor.isEmpty())
        throw frame::ErroDaExportacao(instalacao::faltaDadoDaInstalacao(chave));
    return valor;
}

// The values are matched to the struct by position alone, and since they are strings throughout,
// two swapped entries would still compile and land in the wrong fields. Keep this order in step
// with the members of ContabilistaSped.
ContabilistaSped contabilistaDe(const data::ClientDataSet &f)
{
    return {textoDe(f, "NomeDoContabilista"),      textoDe(f, "CPFNomeDoContabilista"), textoDe(f, "CRCNomeDoContabilista"),   textoDe(f, "CnpjContabilista"),
            textoDe(f, "CepContabilista"),         textoDe(f, "TipoDeEnderecoContabilista"), textoDe(f, "EnderecoContabilista"), textoDe(f, "NumeroContabilista"),
            textoDe(f, "ComplementoContabilista"), textoDe(f, "BairroContabilista"),    textoDe(f, "TelefoneContabilista"),    textoDe(f, "FaxContabilista"),
            textoDe(f, "emailContabilista"),       textoDe(f, "CodigoIBGECont")};
}

// Filled by position as well. The city code is the one value that the session does not supply
// here: the caller reads it from the branch selection.
EmpresaSped empresaDaSessao(const QString &ibgeFilial)
{
    const shell::TConfig &k = shell::Config();
    return {k.RazaoSocial, k.CnpjFilial, k.Uf, k.Inscricao, ibgeFilial, k.NomeFantasia, k.Cep, k.TipoDeEndereco, k.Endereco, k.Numero, k.Bairro,
            k.Fone, k.EMail};
}

}  // namespace

TelaSped::TelaSped(bool g5, remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoSped(g5, hoje), shell::brokerDaTela(operacional, QStringLiteral("Operacional")), parent), m_g5(g5)
{
    // The constructor's parameter hides the method of the same name and may be null, as it is by
    // default in the subclasses. Going through this-> reaches the broker that the base received
    // from brokerDaTela.
    const auto ds = [this](const char *nome, const char *provider) {
        return registers::novoDataSet(this, nome, this->operacional(), QLatin1String(provider));
    };
    ClientDataSet_CTe = ds("ClientDataSet_CTe", "DataSetProvider_ImpCTe");
    ClientDataSet_FilialEContabiliista = ds("ClientDataSet_FilialEContabiliista", "DataSetProvider_Geral");
    ClientDataSet_Participante = ds("ClientDataSet_Participante", "DataSetProvider_Geral");
    // The label belongs to the base screen, already built at this point, and is recognised by its
    // exact text. If that wording changes in the base, the loop matches nothing and the base's
    // caption stays.
    for (QLabel *rotulo : findChildren<QLabel *>())
        if (rotulo->text() == QString::fromUtf8("Período de"))
            rotulo->setText(QString::fromUtf8("Pedíodo de Apuração"));
    auto *linha = new QHBoxLayout;
    BitBtn_Pesquisar = registers::novoBotao(this, "BitBtn_Pesquisar", QStringLiteral("Pesquisar"));
    linha->addWidget(BitBtn_Pesquisar);
    Label_Ato = new QLabel(QString::fromUtf8("ATO COTEPE/ICMS Nº 9, DE 18 DE ABRIL DE 2008"), this);
    Label_Ato->setObjectName(QStringLiteral("Label_Ato"));
    Label_Ato->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    Label_Ato->setVisible(!g5);
    linha->addWidget(Label_Ato);
    linha->addStretch(1);
    opcoes()->addLayout(linha);

    PageControl_CTe = new QTabWidget(this);
    PageControl_CTe->setObjectName(QStringLiteral("PageControl_CTe"));
    // The order of this list is the order on screen, so the G5 extras are appended in between:
    // Filial, CT-e, Emissão, Remetente, Frete Total, against Filial, CT-e, Remetente on the Sped
    // screen.
    QList<data::DataSetModel::Column> colunas{{QStringLiteral("FilialOrigem"), QStringLiteral("Filial"), 45, {}},
                                              {QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 90, {}}};
    if (g5)
        colunas << data::DataSetModel::Column{QStringLiteral("DataDeEmissao"), QString::fromUtf8("Emissão"), 140, {}};
    colunas << data::DataSetModel::Column{QStringLiteral("RazaoSocialRemetente"), QStringLiteral("Remetente"), 260, {}};
    if (g5)
        colunas << data::DataSetModel::Column{QStringLiteral("FreteTotal"), QStringLiteral("Frete Total"), 90, {}};
    DBGrid1 = registers::novaGrade(this, "DBGrid1", ClientDataSet_CTe, colunas);
    registers::ordenaPeloTitulo(DBGrid1);
    DBGrid1->setWordWrap(false);
    PageControl_CTe->addTab(DBGrid1, QStringLiteral("Registro Encontrados"));
    // Builds a read-only page for text in fixed columns: without wrapping a record stays on one
    // line, and with the fixed-pitch font its positions line up from one record to the next.
    const auto memo = [this](const char *nome, const QString &pagina) {
        auto *m = new QPlainTextEdit(PageControl_CTe);
        m->setObjectName(QLatin1String(nome));
        m->setReadOnly(true);
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
        m->setFont(QFont(QStringLiteral("Courier New"), 8));
        PageControl_CTe->addTab(m, pagina);
        return m;
    };
    Memo_Arquivo = memo("Memo_Arquivo", QStringLiteral("Arquivo Gerado"));
    // On the Sped screen this pointer stays null, so only the G5 path of gera() may use it.
    if (g5)
        Memo_Erros = memo("Memo_Erros", QStringLiteral("Erros Encontrados"));
    PageControl_CTe->setCurrentIndex(0);
    // Inserts the tabs before the last item of the base's layout rather than after it: with 4
    // items they take index 3 and the last one moves to 4. The stretch of 10 hands them most of
    // the spare height.
    if (auto *raiz = qobject_cast<QVBoxLayout *>(layout()))
        raiz->insertWidget(raiz->count() - 1, PageControl_CTe, 10);
    resize(860, 560);
    // the run reads the list it has; only the participants' selection shows the wait window
    execucao().mostraEspera = [](const QString &texto) {
        if (!texto.isEmpty())
            shell::MostraProcessa(texto);
    };
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, [this] { BitBtn_PesquisarClick(); });
}

// The remote ImpressaoCTe call receives the period and the branch, and the open after it names
// neither, so the call has to come first. The dataset is closed before anything else, which keeps
// the rows of an earlier period from passing for the new result.
void TelaSped::BitBtn_PesquisarClick()
{
    ClientDataSet_CTe->close();
    ClientDataSet_CTe->setCommandText(QString());
    // Drops the sort order of the previous list before the new rows arrive; G5 sets its own again
    // once the dataset is open.
    ClientDataSet_CTe->setIndexFieldNames(QString());
    // the SPED file lists the session's branch; G5 the chosen one
    const QString filial = m_g5 ? this->filial() : shell::Config().Filial;
    try {
        shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Documentos"));
        // The two screens apply the period to different dates. A CT-e issued on 31 March and
        // registered on 1 April is in the March list of G5 but in the April list of Sped.
        operacional()->appServer().call(QStringLiteral("ImpressaoCTe"),
                                        {m_g5 ? QStringLiteral("DataDeEmissao") : QStringLiteral("DataDeCadastro"), inicio(), fim(), filial,
                                         QString(), QStringLiteral("UNI")});
        ClientDataSet_CTe->open();
        if (m_g5)
            ClientDataSet_CTe->setIndexFieldNames(QStringLiteral("Conhecimento"));
        // The position matters on Sped, where gera() takes the payer from the current row: unless
        // the user picks another CT-e, the first one decides.
        ClientDataSet_CTe->first();
        shell::FechaProcessa();
    } catch (const data::RemoteError &e) {
        // The wait window goes away before the message appears. When the call itself fails the
        // dataset is still closed, so a later gera() counts 0 rows instead of exporting an old
        // list.
        shell::FechaProcessa();
        ui::showMessage(e.message());
        return;
    }
    // A Qt progress bar whose range is 0 to 0 shows a busy animation, so an empty list still gets
    // a maximum of 1.
    ProgressBar_Importacao->setMaximum(std::max(ClientDataSet_CTe->recordCount(), 1));
    ProgressBar_Importacao->setValue(0);
    if (ClientDataSet_CTe->isEmpty()) {
        ui::messageBox(QString::fromUtf8("Não há Registros Cadastrados neste período..."), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
        DateTimePicker_Inicio->setFocus();
    }
}

// Describes the steps first and runs them in the last statement, through the base's execucao().
// The escreve step captures locals of this method by reference, so it must not be kept for use
// after the method returns.
void TelaSped::gera()
{
    ExecucaoDaExportacao::Passos p;
    p.semMovimento = QString::fromUtf8("Não há registros pesquisados para geração de arquivo Sped.");
    // Nothing is queried again here. The count is that of the last search, or 0 when the list was
    // never opened, which is the case the semMovimento text speaks of.
    p.seleciona = [this] { return ClientDataSet_CTe->active() ? ClientDataSet_CTe->recordCount() : 0; };
    QStringList erros;
    p.escreve = [&](ExecucaoDaExportacao &run) {
        frame::abreSelecao(ClientDataSet_FilialEContabiliista, consulta::FilialEContabilista, {textoSped("Filial", filial())});
        const data::ClientDataSet &f = *ClientDataSet_FilialEContabiliista;
        const ContabilistaSped contabilista = contabilistaDe(f);
        const EmpresaSped empresa = empresaDaSessao(textoDe(f, "CodigoIBGEFil"));
        // contabilista and empresa hold their own strings by now. Nothing below may read f, since
        // its dataset closes here.
        ClientDataSet_FilialEContabiliista->close();
        // Needed because the Sped branch appends its lines one at a time and would otherwise add
        // them below the previous file.
        Memo_Arquivo->clear();
        QStringList linhas;
        if (!m_g5) {
            // Read before the file is opened, so that a missing item throws with no file begun.
            // The municipal registration alone may be empty, as it is read without
            // dadoObrigatorio.
            const EstabelecimentoSped estabelecimento{
                dadoObrigatorio(instalacao::chave::CnpjDoEstabelecimentoSped), dadoObrigatorio(instalacao::chave::NomeDoEstabelecimentoSped),
                dadoObrigatorio(instalacao::chave::UfDoEstabelecimentoSped), dadoObrigatorio(instalacao::chave::InscricaoDoEstabelecimentoSped),
                dadoObrigatorio(instalacao::chave::MunicipioDoEstabelecimentoSped),
                shell::dadoDaInstalacao(instalacao::chave::InscricaoMunicipalDoEstabelecimentoSped)};
            // the payer of the CT-e the list stands on, its city by the side that pays
            const data::ClientDataSet &c = *ClientDataSet_CTe;
            // Blanks around the value do not matter, but anything other than CIF, an empty value
            // included, takes the recipient's city.
            const bool cif = textoDe(c, "CifFob").trimmed() == QLatin1String("CIF");
            const ParticipanteSped pagador{textoDe(c, "CnpjResponsavelPeloFrete"), textoDe(c, "RazaoSocialRFrete"),   textoDe(c, "InscricaoRFrete"),
                                           textoDe(c, "TipoDeEnderecoRFrete"),     textoDe(c, "EnderecoRFrete"),      textoDe(c, "NumeroRFrete"),
                                           textoDe(c, "BairroRFrete"),             textoDe(c, "UfRFrete"),            cif ? textoDe(c, "IBGERemetente") : textoDe(c, "IBGEDestinatario")};
            const int arquivo = run.arquivo(caminho("Edit_Sped"), true);
            for (const QString &l : arquivoSped(empresa, contabilista, estabelecimento, pagador, inicio(), fim())) {
                run.linha(arquivo, l);
                Memo_Arquivo->appendPlainText(l);
            }
            return;
        }
        ConteudoG5 g;
        g.empresa = empresa;
        g.contabilista = contabilista;
        g.inicio = inicio();
        g.fim = fim();
        // No value means that the percentage mode is off, which the writer can tell apart from an
        // explicit 100. The documents also bring a percentage of their own.
        g.fator = fatorDoModoPercentual();
        // The participants' dataset is borrowed for the branch's two rates. Both must be copied
        // out before the loop below reopens it with another query.
        frame::abreSelecao(ClientDataSet_Participante, consulta::PisCofinsDaFilial, {textoSped("Filial", filial())});
        g.pis = valorDe(*ClientDataSet_Participante, "PIS");
        g.cofins = valorDe(*ClientDataSet_Participante, "COFINS");
        data::Params doPeriodo = parametros(QString(), QStringLiteral("Inicio"), QStringLiteral("Fim"));
        doPeriodo << textoSped("TipoDeContato", QStringLiteral("TELEFONE COMERCIAL")) << textoSped("Situacao1", QStringLiteral("CANCELADO"))
                  << textoSped("Situacao2", QStringLiteral("DOCUMENTO IMPRESSO"));
        // The queries share one parameter list, and their rows pile up in g.participantes in the
        // order of the queries. A participant returned by two of them is passed on twice.
        for (const char *sql : consulta::ParticipantesG5) {
            run.seleciona(QStringLiteral("Aguarde! Pesquisando Participantes"), [&] { frame::abreSelecao(ClientDataSet_Participante, sql, doPeriodo); });
            for (data::ClientDataSet *x = ClientDataSet_Participante; !x->eof(); x->next())
                g.participantes << ParticipanteSped{textoDe(*x, "Cnpj"),   textoDe(*x, "RazaoSocial"), textoDe(*x, "Inscricao"), textoDe(*x, "TipoDeEndereco"),
                                                    textoDe(*x, "Endereco"), textoDe(*x, "Numero"),    textoDe(*x, "Bairro"),    textoDe(*x, "Uf"),
                                                    textoDe(*x, "CodigoIBGE")};
        }
        ClientDataSet_Participante->close();
        // the documents in the list's current order
        data::ClientDataSet &c = *ClientDataSet_CTe;
        // Moves the cursor of the very dataset the grid shows. Afterwards it goes back to the
        // first row, not to the row the user had selected.
        for (c.first(); !c.eof(); c.next()) {
            DocumentoG5 d;
            d.conhecimento = textoDe(c, "Conhecimento");
            d.situacao = textoDe(c, "SituacaoDaImpressaoDoCtrc");
            d.cifFob = textoDe(c, "CifFob");
            d.classeCfop = textoDe(c, "ClasseCfop");
            d.cfop = textoDe(c, "Cfop");
            d.cnpjRemetente = textoDe(c, "CnpjRemetente");
            d.inscricaoRemetente = textoDe(c, "InscricaoRemetente");
            d.cnpjDestinatario = textoDe(c, "CnpjDestinatario");
            d.inscricaoDestinatario = textoDe(c, "InscricaoDestinatario");
            d.cnpjConsignatario = textoDe(c, "CnpjConsignatario");
            d.cnpjRedespacho = textoDe(c, "CnpjRedespacho");
            d.ibgeRemetente = textoDe(c, "IBGERemetente");
            d.ibgeDestinatario = textoDe(c, "IBGEDestinatario");
            // The text alone does not tell a null code from an empty one, so the null state
            // travels beside it.
            d.ibgeDestinatarioNulo = c.fieldByName(QStringLiteral("IBGEDestinatario"))->isNull();
            d.ibgeRemOriginal = textoDe(c, "IBGERemOriginal");
            d.emissao = c.fieldByName(QStringLiteral("DataDeEmissao"))->value().toDate();
            // A null percentage counts as the whole, 100, whereas a stored 0 remains 0. Reading it
            // with valorDe alone would blur that difference.
            d.percentual = c.fieldByName(QStringLiteral("Percentual"))->isNull() ? 100.0 : valorDe(c, "Percentual");
            d.freteTotal = valorDe(c, "FreteTotal");
            d.freteIcms = valorDe(c, "FreteIcms");
            d.aliquota = valorDe(c, "FreteAliquotaIcms");
            d.peso = valorDe(c, "FretePeso");
            d.valor = valorDe(c, "FreteValor");
            d.cat = valorDe(c, "FreteCat");
            d.gris = valorDe(c, "FreteGris");
            d.pedagio = valorDe(c, "FretePedagio");
            d.seguro = valorDe(c, "FreteSeguro");
            d.coleta = valorDe(c, "FreteColeta");
            d.entrega = valorDe(c, "FreteEntrega");
            d.despacho = valorDe(c, "FreteDespacho");
            d.percentualDoFrete = valorDe(c, "FretePercentual");
            d.pesoExcedente = valorDe(c, "FretePesoExcedente");
            d.porNota = valorDe(c, "FretePorNotaFiscal");
            d.taxas = valorDe(c, "FreteTaxas");
            d.outros = valorDe(c, "FreteOutros");
            d.ademe = valorDe(c, "FreteAdeme");
            // The invoices are a dataset nested in the CT-e's row, so they are read while the
            // cursor stands on that row. Without the column or the nested dataset the document
            // still goes into the list, with no invoices.
            if (data::Field *nf = c.findField(QStringLiteral("SQLDataSet_ImpCTeNf")))
                if (data::ClientDataSet *n = nf->nestedDataSet())
                    for (n->first(); !n->eof(); n->next())
                        d.notas << NotaG5{textoDe(*n, "NotaFiscal"), valorDe(*n, "ValorDaNota"), valorDe(*n, "Peso"),
                                          n->fieldByName(QStringLiteral("Volumes"))->value().toLongLong()};
            g.documentos << d;
        }
        c.first();
        // Participants and documents share one progress total: 3 and 10 make 13. The writer
        // advances it through saida.passo.
        run.progresso(int(g.participantes.size() + g.documentos.size()));
        // Opened only after the selections and the list have been read, so an error while reading
        // leaves no half-written file.
        const int arquivo = run.arquivo(caminho("Edit_Sped"), true);
        SaidaG5 saida;
        // A line goes straight to the file and is also kept in linhas, which fills the memo in one
        // go at the end instead of redrawing it line by line.
        saida.linha = [&](const QString &l) {
            run.linha(arquivo, l);
            linhas << l;
        };
        saida.passo = [&] { run.passo(); };
        // Faults do not come as exceptions: the writer returns them as a list, shown on its own
        // page next to the text that was written.
        erros = escreveArquivoG5(g, saida);
        Memo_Arquivo->setPlainText(linhas.join(u'\n'));
        Memo_Erros->setPlainText(erros.join(u'\n'));
    };
    p.mensagemFinal = [this] { return QStringLiteral("O Arquivo ") + edit("Edit_Sped")->text().trimmed() + QStringLiteral(" foi Gerado com Sucesso..."); };
    execucao().executa(p);
}

TForm_Sped::TForm_Sped(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje) : TelaSped(false, operacional, parent, hoje) {}

TForm_SpedPhoenix::TForm_SpedPhoenix(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaSped(true, operacional, parent, hoje)
{
    auto *linha = new QHBoxLayout;
    Label_PercentualG5 = new QLabel(QStringLiteral("% de Valor Frete"), this);
    // The object names lack the G5 suffix of the members, so a lookup by name has to use these
    // shorter forms.
    Label_PercentualG5->setObjectName(QStringLiteral("Label_Percentual"));
    CurrencyEdit_FatorG5 = new QDoubleSpinBox(this);
    CurrencyEdit_FatorG5->setObjectName(QStringLiteral("CurrencyEdit_Fator"));
    // A QDoubleSpinBox stops at 99.99 by default; this range admits whole percentages well above
    // 100.
    CurrencyEdit_FatorG5->setRange(0, 1000);
    CurrencyEdit_FatorG5->setDecimals(0);
    CurrencyEdit_FatorG5->setSuffix(QStringLiteral("%"));
    CurrencyEdit_FatorG5->setValue(100);
    linha->addWidget(Label_PercentualG5);
    linha->addWidget(CurrencyEdit_FatorG5);
    linha->addStretch(1);
    opcoes()->addLayout(linha);
    Label_PercentualG5->setVisible(false);
    CurrencyEdit_FatorG5->setVisible(false);
    // The shortcut is caught on the grid, so it works only while the list has the keyboard focus.
    DBGrid1->installEventFilter(this);
}

// Whether the edit is shown is itself the mode switch; no separate flag exists. isVisibleTo asks
// about the edit relative to this screen, so the answer holds even while the screen itself is not
// on display, where isVisible would say false. The value is in percent: 50 means half.
std::optional<double> TForm_SpedPhoenix::fatorDoModoPercentual() const
{
    if (!CurrencyEdit_FatorG5->isVisibleTo(const_cast<TForm_SpedPhoenix *>(this)))
        return std::nullopt;
    return CurrencyEdit_FatorG5->value();
}

// Ctrl+P on the grid shows or hides the percentage, and the key is consumed. On installations
// without that mode the key passes on as usual. Hiding the edit turns the mode off but keeps the
// number typed, which returns with the next Ctrl+P. Other events must still reach the base, which
// may filter some itself.
bool TForm_SpedPhoenix::eventFilter(QObject *o, QEvent *e)
{
    if (o == DBGrid1 && e->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->key() == Qt::Key_P && (k->modifiers() & Qt::ControlModifier) && instalacao::g5ComModoPercentual(shell::Config().NomeFantasia)) {
            const bool mostra = !CurrencyEdit_FatorG5->isVisibleTo(this);
            Label_PercentualG5->setVisible(mostra);
            CurrencyEdit_FatorG5->setVisible(mostra);
            return true;
        }
    }
    return TelaSped::eventFilter(o, e);
}

// Registers the screens under their class names. The factories pass no arguments, so a screen
// opened this way starts with a null broker, no parent and a null date, and the constructor turns
// to brokerDaTela for the connection.
void registraTelasSped()
{
    ui::registerScreen(QStringLiteral("TForm_Sped"), [] { return new TForm_Sped; });
    ui::registerScreen(QStringLiteral("TForm_SpedPhoenix"), [] { return new TForm_SpedPhoenix; });
}

}  // namespace cv::exports::sped
