/*
 * Runs the EDI export screen: the clerk stands on a client in an in-memory dataset, picks the tab
 * of a layout, and the run selects rows on the server, turns them into the structures of exporta,
 * has a writer make the records, and only then names and saves a file. Except for MANEMB, the
 * server is told of the saved file last, and the file is dropped if it refuses. The four
 * collection tabs share one located invoice list, while OCOREN and CONEMB share the resend check
 * box. The batch run moves through the clients and calls the same export methods with ready paths.
 */
#include "edi/export/EdiExportar.h"

#include "edi/Consultas.h"
#include "edi/export/Conemb.h"
#include "edi/export/Doccob.h"
#include "edi/export/Ocoren.h"
#include "edi/server/FilaDeOcorrenciasEdi.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextFile.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/DiversosTela.h"
#include "shell/Config.h"
#include "shell/Conexao.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QHash>
#include <QProgressBar>
#include <QRegularExpression>
#include <QRadioButton>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QHeaderView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <optional>

namespace cv::edi {

namespace {

// Source literals are UTF-8, and one passed through QLatin1String would show an accented letter as
// two characters. Labels and messages that may hold accents come through here, while column names,
// object names and SQL, plain ASCII, can stay with QLatin1String.
QString u8(const char *s) { return QString::fromUtf8(s); }

// The join drops an EDI client with no row in CLIENTE, so such a client can be neither picked nor
// reached by the batch run. The order by Cnpj is also the order in which the batch takes the
// clients. The counters read here are those of the moment the screen opens; clienteAtual reads
// them again before a run numbers a file.
constexpr char kClientes[] =
    "Select Oco.Cnpj, Oco.CaixaPostalDoCliente, Oco.CaixaPostalDaTransportadora, Oco.Doccob, Oco.Concob, Oco.Ocoren, Oco.Conemb, "
    "Oco.Diretorio, Cli.RazaoSocial ,Oco.LayoutConemb ,Oco.LayoutNotFis ,Oco.LayoutDocCob, Oco.LayoutConCob, Oco.LayoutOcoren "
    "From OCORRENCIACLIENTE Oco, CLIENTE Cli  where Oco.Cnpj=Cli.Cnpj order by Oco.Cnpj";

}  // namespace

// Turns the name and value pairs used at the call sites into data::Params and hands over to the
// version below. Names are plain char pointers, read here as Latin-1, so a call can list its
// parameters in braces beside the SQL that uses them.
data::DataPacket linhasDaConsulta(remote::ConnectionBroker *b, const QString &sql, const QList<std::pair<const char *, QVariant>> &params)
{
    data::Params ps;
    for (const auto &[n, v] : params)
        ps.append(data::Param{QLatin1String(n), v});
    return linhasDaConsultaPorParametros(b, sql, ps);
}

// Runs one select through a dataset that lives only for this call and returns its rows detached
// from it, so a caller may keep the packet while other queries run on the same broker. A server
// error is not caught here: the callers decide whether it becomes a message or the result of the
// run.
data::DataPacket linhasDaConsultaPorParametros(remote::ConnectionBroker *b, const QString &sql, const data::Params &params)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(b);
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // Minus one asks for the whole result in one packet rather than in pages. The loop below walks
    // to the end in any case, so a smaller size would only add trips to the server.
    ds.setPacketRecords(-1);
    ds.setCommandText(sql);
    for (const data::Param &p : params)
        ds.setParam(p.name, p.value);
    ds.open();
    // Field definitions are copied first and the values then follow in the same order, so an index
    // found once with indexOf holds for every row. A select without rows still gives a packet with
    // its fields filled and rows empty, which is what callers test with rows.isEmpty().
    data::DataPacket p;
    for (int i = 0; i < ds.fieldCount(); ++i)
        p.fields.append(ds.field(i)->def());
    for (ds.first(); !ds.eof(); ds.next()) {
        data::Row r;
        for (int i = 0; i < ds.fieldCount(); ++i)
            r.append(ds.field(i)->value());
        p.rows.append(r);
    }
    return p;
}

namespace {

// Reads one cell as text, finding the column by name at each call. The row must exist, so callers
// either loop up to rows.size() or test rows.isEmpty() first. Loops over long selections look the
// column numbers up once instead and read the rows by index.
QString t(const data::DataPacket &p, int linha, const char *coluna)
{
    return p.rows.at(linha).value(p.indexOf(QLatin1String(coluna))).toString();
}

// The invoice edits hold eight digits; anything else is refused as the clerk typed it.
void oitoDigitos(QLineEdit *e)
{
    // The edit is both the sender and the context of the connection, so the handler goes away with
    // it and the captured pointer cannot outlive the widget. It runs when editing ends, not at
    // each key, so a number half typed is not refused.
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
        const QString v = e->text().trimmed();
        // A blank edit stays blank and skips the conversion, so the clerk can pass through an
        // unused range without a message.
        if (v.isEmpty())
            return;
        try {
            e->setText(shell::IncrementaComZeros(v, 0, 8));
        } catch (const shell::ErroDeConversao &) {
            ui::showMessage(u8("Utilize apenas números para este campo..."));
            e->clear();
            e->setFocus();
        }
    });
}

}  // namespace

// Maps the rows of an OCOREN selection to the structures the writers read, one for one and in the
// order of the select. Both layout versions use it, so the SQL of each must give these column
// names. Only the three Cnpj values are trimmed here; the other texts go to the writers with
// whatever blanks the database holds.
QList<exporta::OcorrenciaEdi> ocorrenciasDaSelecao(const data::DataPacket &sel)
{
    // Column numbers are resolved once, before the loop, since looking up eighteen names for each
    // row would repeat the same search over the whole selection.
    const auto coluna = [&](const char *nome) { return sel.indexOf(QLatin1String(nome)); };
    const int filial = coluna("Filial"), lancamento = coluna("Lancamento"), cnpj = coluna("Cnpj"), filialLancamento = coluna("FilialLancamento"),
              controle = coluna("Controle"), serie = coluna("SerieDaOcorrencia"), codigo = coluna("CodigoDaOcorrencia"),
              data = coluna("DataDaOcorrencia"), hora = coluna("HoraDaOcorrencia"), serieDaNota = coluna("SerieDaNota"),
              nota = coluna("NotaFiscal"), doConhecimento = coluna("ControleDoConhecimento"), serieDoConhecimento = coluna("SerieDoConhecimento"),
              conhecimento = coluna("Conhecimento"), responsavel = coluna("CnpjResponsavelPeloFrete"), remetente = coluna("CnpjRemetente"),
              fantasia = coluna("Fantasia"), historico = coluna("Historico");
    QList<exporta::OcorrenciaEdi> linhas;
    linhas.reserve(sel.rows.size());
    for (const data::Row &r : sel.rows) {
        // This local t takes a column number of the current row and hides the file's own t, which
        // takes a packet, a row and a column name. Inside the loop the short name therefore means
        // the fast form.
        const auto t = [&r](int i) { return r.value(i).toString(); };
        exporta::OcorrenciaEdi o;
        o.filial = t(filial);
        o.lancamento = t(lancamento);
        o.cnpj = t(cnpj).trimmed();
        o.filialLancamento = t(filialLancamento);
        o.controle = t(controle);
        o.serieDaOcorrencia = t(serie);
        o.codigoDaOcorrencia = t(codigo);
        // The value passes through a date and time and drops the hour. A null gives an invalid
        // QDate rather than an error here, so what an empty date looks like in the file is the
        // writer's decision.
        o.data = r.value(data).toDateTime().date();
        o.hora = t(hora);
        o.serieDaNota = t(serieDaNota);
        o.notaFiscal = t(nota);
        // The bill is known by its control number: when that column is null or blank the
        // occurrence has no bill, and the flag tells the writer so instead of leaving it to judge
        // by the series and number below.
        o.comConhecimento = !t(doConhecimento).trimmed().isEmpty();
        o.serieDoConhecimento = t(serieDoConhecimento);
        o.conhecimento = t(conhecimento);
        o.cnpjResponsavelPeloFrete = t(responsavel).trimmed();
        o.cnpjRemetente = t(remetente).trimmed();
        o.fantasiaDoRedespacho = t(fantasia);
        o.historico = t(historico);
        linhas.append(o);
    }
    return linhas;
}

// Builds the whole screen in code and ends by opening the client list. Order matters inside: the
// pages must exist before the blocks that look them up by name, and the fields MostraCliente fills
// must exist before the last line calls it. The screen deletes itself on closing, and with it the
// widgets and the dataset it parents.
TForm_EdiExportar::TForm_EdiExportar(remote::ConnectionBroker *edi, QWidget *parent) : QWidget(parent), m_edi(edi)
{
    setObjectName(QStringLiteral("Form_EdiExportar"));
    setWindowTitle(QStringLiteral("Exportação de Movimento "));
    setAttribute(Qt::WA_DeleteOnClose);
    const shell::TConfig &cfg = shell::Config();
    // A broker handed in by the caller is used as it is, with no attempt to connect. Only without
    // one does the screen take the shared EDI broker and bring its connection up.
    if (!m_edi) {
        shell::TdmConexao &dm = shell::dmConexao();
        m_edi = dm.ConnectionBroker_Edi;
        // The broker's own connection comes first, and the shared EDI socket stands in when it has
        // none. One that is already connected is left alone, so opening this screen does not
        // disturb it.
        remote::SocketConnection *socket = m_edi->connection() ? m_edi->connection() : dm.SocketConnection_Edi;
        if (!socket->connected()) {
            try {
                shell::MostraProcessa(u8("Estabelecendo a conexão com o Data Center Carrovelox 3.0!"));
                dm.conecta(*socket, true);
                shell::FechaProcessa();
            } catch (const std::exception &) {
                // The wait window is closed on the failing path too, before the question is asked;
                // otherwise it would stay on the screen beside the question.
                shell::FechaProcessa();
                // Answering yes only schedules the exit: the zero timer fires once control is back
                // in the event loop, after this constructor has finished. Answering no carries on
                // and builds the screen, and the opening of the client list at the end then
                // reports its own error if there is one.
                if (ui::askYesNo(u8("O Carrovelox 3.0 não pode mais alcançar o Data Center, \rprovavelmente por uma queda de sinal da "
                                    "internet. \rDeseja abandonar o sistema e tentar mais tarde? ")))
                    QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
            }
        }
    }
    // Parented to the screen and opened only at the very end. Until then the dataset is inactive,
    // a state that the navigation handlers, MostraCliente and the run methods each test before
    // reading a field.
    ClientDataSet_Cliente = new data::ClientDataSet(this);
    ClientDataSet_Cliente->setObjectName(QStringLiteral("ClientDataSet_Cliente"));
    ClientDataSet_Cliente->setRemoteServer(m_edi);
    ClientDataSet_Cliente->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Cliente->setPacketRecords(-1);
    ClientDataSet_Cliente->setCommandText(QLatin1String(kClientes));

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(2, 2, 2, 2);
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("dxBarManager"));
    // Gives each action an object name as well as its text, because keyPressEvent finds the
    // actions by that name. Renaming one here without changing it there leaves its key without
    // effect.
    const auto botao = [&](const char *nome, const QString &texto, auto acao) {
        QAction *a = barra->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, acao);
        return a;
    };
    // the list's edits stay in this screen's memory: the register has its own screen
    const auto mover = [this](auto passo) {
        // Wraps a dataset step into a handler for the toolbar: nothing happens while the list is
        // closed, and a dataset error becomes a warning instead of leaving a Qt slot as an
        // exception. The step is captured by value because the handler lives on after the
        // constructor returns.
        return [this, passo] {
            if (!ClientDataSet_Cliente->active())
                return;
            try {
                ClientDataSet_Cliente->checkBrowseMode();
                passo(*ClientDataSet_Cliente);
            } catch (const data::DataSetError &e) {
                // a row the clerk began stays in memory until it is complete or cancelled
                ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
            }
            // Runs after a refused step as well, so the fields on the pages show whichever row the
            // dataset now stands on.
            MostraCliente();
        };
    };
    botao("dxBarButton_Fechar", QStringLiteral("&Fechar"), [this] { close(); });
    botao("dxBarButton_Ajuda", QStringLiteral("Ajuda"), [] {});
    botao("dxBarButton_Primeiro", QStringLiteral("Primeiro"), mover([](data::ClientDataSet &d) { d.first(); }));
    botao("dxBarButton_Anterior", QStringLiteral("F10"), mover([](data::ClientDataSet &d) { d.prior(); }));
    botao("dxBarButton_Proximo", QStringLiteral("F11"), mover([](data::ClientDataSet &d) { d.next(); }));
    botao("dxBarButton_Ultimo", QStringLiteral("Ultimo"), mover([](data::ClientDataSet &d) { d.last(); }));
    botao("dxBarButton_Novo", QStringLiteral("&Novo F5"), mover([](data::ClientDataSet &d) { d.append(); }));
    botao("dxBarButton_Deletar", QStringLiteral("&Deletar  F8 "), mover([](data::ClientDataSet &d) {
        if (!d.isEmpty() && ui::askYesNo(u8("Confirma a exclusão do registro?")))
            d.remove();
    }));
    botao("dxBarButton_Confirmar", QStringLiteral("&Confirmar F6 "), mover([](data::ClientDataSet &d) { d.checkBrowseMode(); }));
    botao("dxBarButton_Cancelar", QStringLiteral("&Cancelar F7 "), mover([](data::ClientDataSet &d) {
        if (d.isEditing())
            d.cancel();
    }));
    raiz->addWidget(barra);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    raiz->addWidget(PageControl, 1);
    const auto edit = [](QWidget *dono, const char *nome, const QString &valor = {}) {
        auto *e = new QLineEdit(valor, dono);
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    // Adds the row with the file name, the run button and the progress bar to the foot of a page,
    // and stores the three widgets in the members passed by reference. The page must come from
    // pagina, since its layout is cast to QVBoxLayout without a test. The name is read-only: the
    // export methods fill it with the path being written.
    const auto execucao = [&](QWidget *p, const char *arquivo, const char *botaoNome, const char *barraNome, QLineEdit *&a,
                              QPushButton *&b, QProgressBar *&pb) {
        auto *h = new QHBoxLayout;
        a = edit(p, arquivo);
        a->setReadOnly(true);
        b = new QPushButton(QStringLiteral("Executar"), p);
        b->setObjectName(QLatin1String(botaoNome));
        pb = new QProgressBar(p);
        pb->setObjectName(QLatin1String(barraNome));
        pb->setValue(0);
        h->addWidget(new QLabel(QStringLiteral("Arquivo"), p));
        h->addWidget(a, 1);
        h->addWidget(b);
        static_cast<QVBoxLayout *>(p->layout())->addLayout(h);
        static_cast<QVBoxLayout *>(p->layout())->addWidget(pb);
    };
    // The session's branch is the default of every invoice selection, and the default series is
    // the letter F followed by it: branch 01 proposes series F01. Trimming first keeps trailing
    // blanks out of the series.
    const QString filial = cfg.Filial.trimmed();

    QWidget *oco = pagina("TabSheet_Ocoren", QStringLiteral("Ocoren 3.0A"));
    CheckBox_OcoremPorFatura = new QCheckBox(QStringLiteral("Por Fatura"), oco);
    CheckBox_OcoremPorFatura->setObjectName(QStringLiteral("CheckBox_OcoremPorFatura"));
    Panel_OcoFat = new QWidget(oco);
    Panel_OcoFat->setObjectName(QStringLiteral("Panel_OcoFat"));
    auto *hf = new QHBoxLayout(Panel_OcoFat);
    Edit_EmpOcoFat = edit(Panel_OcoFat, "Edit_EmpOcoFat", filial);
    Edit_SerieOcoFat = edit(Panel_OcoFat, "Edit_SerieOcoFat", u'F' + filial);
    Edit_FaturaInicioOcoFat = edit(Panel_OcoFat, "Edit_FaturaInicioOcoFat");
    Edit_FaturaFimOcoFat = edit(Panel_OcoFat, "Edit_FaturaFimOcoFat");
    oitoDigitos(Edit_FaturaInicioOcoFat);
    oitoDigitos(Edit_FaturaFimOcoFat);
    for (auto [rotulo, e] : {std::pair{"Empresa", Edit_EmpOcoFat}, std::pair{"Série", Edit_SerieOcoFat},
                             std::pair{"Fatura Inicial", Edit_FaturaInicioOcoFat}, std::pair{"Fatura Final", Edit_FaturaFimOcoFat}}) {
        hf->addWidget(new QLabel(u8(rotulo), Panel_OcoFat));
        hf->addWidget(e);
    }
    Panel_OcoFat->setVisible(false);
    // Ticking the box shows the invoice panel and puts the cursor on the first number, while
    // unticking only hides it. The typed range therefore survives, and exportaOcoren decides by
    // the box, not by whether the edits are filled.
    connect(CheckBox_OcoremPorFatura, &QCheckBox::toggled, this, [this](bool marcado) {
        Panel_OcoFat->setVisible(marcado);
        if (marcado)
            Edit_FaturaInicioOcoFat->setFocus();
    });
    static_cast<QVBoxLayout *>(oco->layout())->addWidget(CheckBox_OcoremPorFatura);
    static_cast<QVBoxLayout *>(oco->layout())->addWidget(Panel_OcoFat);
    execucao(oco, "Edit_NomeArqOco", "BitBtn_ExecOco", "ProgressBar_Oco", Edit_NomeArqOco, BitBtn_ExecOco, ProgressBar_Oco);
    connect(BitBtn_ExecOco, &QPushButton::clicked, this, [this] { ExecutaOcoren(false); });

    // the pages whose writers come later: their own selections keep the session's defaults
    const struct {
        // The entries stand in the order the tabs appear, since pagina adds each one at the end.
        // The edits are given as addresses of members because those members are still to be filled
        // when the table is made.
        const char *pagina, *titulo, *empresa, *serie;
        QLineEdit **edits[2];
    } seguintes[] = {
        {"TabSheet_Conemb", "Conemb 3.0A", "Edit_Filial", "Edit_Serie", {&Edit_Filial, &Edit_Serie}},
        {"TabSheet_DocCob", "Doccob 3.0A", nullptr, nullptr, {}},
        {"TabSheet_Concob", "Concob 1.0", nullptr, nullptr, {}},
        {"TabSheet_Conemb31", "Conemb 3.1", "Edit_Empresa31", "Edit_Serie31", {&Edit_Empresa31, &Edit_Serie31}},
        {"TabSheet_DocCobRegEsp", "Doccob Reg. Especial", nullptr, nullptr, {}},
        {"TabSheet_ConCobReg", "Concob Reg. Especial", nullptr, nullptr, {}},
        {"TabSheet_Conemb40", "Conemb 4.0", "Edit_Emrpresa40", "Edit_Serie40", {&Edit_Emrpresa40, &Edit_Serie40}},
    };
    // Creates the pages with the client fields common to them, then the company and series edits
    // where the entry names them. These are hidden for now, as direct children of the page without
    // a place in its layout; periodoOuFatura later moves them into the invoice panel.
    for (const auto &p : seguintes) {
        QWidget *w = pagina(p.pagina, QLatin1String(p.titulo));
        // The collection pages have no such edits and their two addresses are null, so going on
        // past this test would write through a null pointer.
        if (!p.empresa)
            continue;
        *p.edits[0] = edit(w, p.empresa, filial);
        *p.edits[1] = edit(w, p.serie, u'F' + filial);
        (*p.edits[0])->setVisible(false);
        (*p.edits[1])->setVisible(false);
    }
    const auto radio = [](const char *nome, const char *texto, QWidget *dono) {
        auto *r = new QRadioButton(u8(texto), dono);
        r->setObjectName(QLatin1String(nome));
        return r;
    };
    // The CONEMB pages' choice of a period or an invoice range: two panels, one shown at a time,
    // the focus on the first input of the one shown.
    struct PeriodoOuFatura {
        // The double pointers are members that periodoOuFatura fills in. By contrast, empresa and
        // serie are edits that exist already and are passed by value, so the loop over the pages
        // must have run before an entry of this type is made.
        const char *radioPeriodo, *radioFatura;
        QRadioButton **porPeriodo, **porFatura;
        const char *painelPeriodo, *dataInicial, *dataFinal, *painelFatura, *faturaInicial, *faturaFinal;
        QLineEdit *empresa, *serie;
        QWidget **periodo, **fatura;
        QDateEdit **inicial, **final;
        QLineEdit **faturaDe, **faturaAte;
    };
    // The choice's row (where a page adds its own options, then a stretch) and its two panels, laid on the page.
    const auto periodoOuFatura = [&](QWidget *pagina, const PeriodoOuFatura &p) {
        // Both radio buttons get this group box as their parent, and that is what makes them
        // exclude each other and nothing else on the page.
        auto *selecao = new QGroupBox(pagina);
        auto *hs = new QHBoxLayout(selecao);
        *p.porPeriodo = radio(p.radioPeriodo, "Período", selecao);
        *p.porFatura = radio(p.radioFatura, "Fatura", selecao);
        (*p.porPeriodo)->setChecked(true);
        hs->addWidget(*p.porPeriodo);
        hs->addWidget(*p.porFatura);
        QWidget *periodo = *p.periodo = new QWidget(pagina);
        periodo->setObjectName(QLatin1String(p.painelPeriodo));
        auto *hp = new QHBoxLayout(periodo);
        QDateEdit *inicial = *p.inicial = new ui::DateEdit(QDate::currentDate(), periodo);
        inicial->setObjectName(QLatin1String(p.dataInicial));
        QDateEdit *final = *p.final = new ui::DateEdit(QDate::currentDate(), periodo);
        final->setObjectName(QLatin1String(p.dataFinal));
        hp->addWidget(new QLabel(QStringLiteral("Data Inicial"), periodo));
        hp->addWidget(inicial);
        hp->addWidget(new QLabel(QStringLiteral("Data Final"), periodo));
        hp->addWidget(final);
        hp->addStretch(1);
        QWidget *fatura = *p.fatura = new QWidget(pagina);
        fatura->setObjectName(QLatin1String(p.painelFatura));
        auto *hf = new QHBoxLayout(fatura);
        QLineEdit *de = *p.faturaDe = edit(fatura, p.faturaInicial);
        QLineEdit *ate = *p.faturaAte = edit(fatura, p.faturaFinal);
        oitoDigitos(de);
        oitoDigitos(ate);
        // Changing the parent of a widget hides it in Qt, and these two were hidden explicitly
        // before, so each has to be shown again. They become visible with the panel, which itself
        // starts hidden because the period is the default.
        p.empresa->setParent(fatura);
        p.serie->setParent(fatura);
        p.empresa->setVisible(true);
        p.serie->setVisible(true);
        for (auto [rotulo, e] : {std::pair{"Empresa", p.empresa}, std::pair{"Série", p.serie}, std::pair{"Fatura Inicial", de},
                                 std::pair{"Fatura Final", ate}}) {
            hf->addWidget(new QLabel(u8(rotulo), fatura));
            hf->addWidget(e);
        }
        fatura->setVisible(false);
        // One signal is enough for both choices: selecting the invoice button clears this one,
        // which toggles it to false. It is connected after the default was set, so building the
        // page neither swaps the panels nor moves the focus.
        connect(*p.porPeriodo, &QRadioButton::toggled, this, [periodo, fatura, inicial, de](bool porPeriodo) {
            periodo->setVisible(porPeriodo);
            fatura->setVisible(!porPeriodo);
            (porPeriodo ? static_cast<QWidget *>(inicial) : de)->setFocus();
        });
        auto *v = static_cast<QVBoxLayout *>(pagina->layout());
        v->addWidget(selecao);
        v->addWidget(periodo);
        v->addWidget(fatura);
        return hs;
    };
    {
        // "Conemb 3.0A": by period (of the bills sent or received) or by invoice range, CIF or FOB
        QWidget *c30 = PageControl->findChild<QWidget *>(QStringLiteral("TabSheet_Conemb"));
        // The returned row is still open at its right end, so this page can add its own options
        // before the stretch. The other CONEMB pages add the stretch at once.
        QHBoxLayout *hs = periodoOuFatura(
            c30, {"RadioButton_Periodo30", "RadioButton_Fatura30", &RadioButton_Periodo30, &RadioButton_Fatura30, "Panel_Periodo30",
                  "DateEdit_Inicial30", "DateEdit_Final30", "Panel_Fatura30", "Edit_FaturaInicia", "Edit_FaturaFim", Edit_Filial, Edit_Serie,
                  &Panel_Periodo30, &Panel_Fatura30, &DateEdit_Inicial30, &DateEdit_Final30, &Edit_FaturaInicia, &Edit_FaturaFim});
        QWidget *selecao = hs->parentWidget();
        hs->addSpacing(24);
        // Sender and recipient sit in a group box of their own so that they form a separate
        // exclusive pair. With the same parent as the period and invoice buttons, choosing one of
        // the four would clear the other three.
        auto *busca = new QGroupBox(QStringLiteral("Buscar por"), c30);
        auto *hb = new QHBoxLayout(busca);
        RadioButton_Remetente = radio("RadioButton_Remetente", "Remetente", busca);
        RadioButton_Destinatario = radio("RadioButton_Destinatario", "Destinatário", busca);
        RadioButton_Remetente->setChecked(true);
        hb->addWidget(RadioButton_Remetente);
        hb->addWidget(RadioButton_Destinatario);
        hs->addWidget(busca);
        hs->addWidget(new QLabel(QStringLiteral("Cif Fob"), selecao));
        ComboBox_CIFFOB = new QComboBox(selecao);
        ComboBox_CIFFOB->setObjectName(QStringLiteral("ComboBox_CIFFOB"));
        ComboBox_CIFFOB->addItems({QStringLiteral("CIF"), QStringLiteral("FOB")});
        hs->addWidget(ComboBox_CIFFOB);
        hs->addStretch(1);
        execucao(c30, "Edit_Conemb", "BitBtn_Conemb", "ProgressBar_Conemb", Edit_Conemb, BitBtn_Conemb, ProgressBar_Conemb);
        connect(BitBtn_Conemb, &QPushButton::clicked, this, [this] { ExecutaConemb30(); });
    }
    {
        // "Conemb 3.1": by period or by invoice range, in either version of the layout
        QWidget *c31 = PageControl->findChild<QWidget *>(QStringLiteral("TabSheet_Conemb31"));
        periodoOuFatura(c31, {"RadioButton_Periodo31", "RadioButton_Fatura31", &RadioButton_Periodo31, &RadioButton_Fatura31, "Panel_Periodo31",
                              "DateEdit_DataIni31", "DateEdit_DataFim31", "Panel_Fatura31", "Edit_FaturaInicio31", "Edit_FaturaFim31", Edit_Empresa31,
                              Edit_Serie31, &Panel_Periodo31, &Panel_Fatura31, &DateEdit_DataIni31, &DateEdit_DataFim31, &Edit_FaturaInicio31,
                              &Edit_FaturaFim31})
            ->addStretch(1);
        auto *versao = new QGroupBox(c31);
        auto *hv = new QHBoxLayout(versao);
        // Of the two, only this button is read: ExecutaConemb31 copies its state into
        // ctx.revisada, and the other serves to clear it. Their own group box keeps the pair apart
        // from the choice of period or invoice.
        RadioButton_VersaoRevisada = radio("RadioButton_VersaoRevisada", "Versão Revisada 2002", versao);
        RadioButton_VersaoNaoRevisada = radio("RadioButton_VersaoNaoRevisada", "Versão não Revisada 2000", versao);
        RadioButton_VersaoRevisada->setChecked(true);
        hv->addWidget(RadioButton_VersaoRevisada);
        hv->addWidget(RadioButton_VersaoNaoRevisada);
        hv->addStretch(1);
        static_cast<QVBoxLayout *>(c31->layout())->addWidget(versao);
        execucao(c31, "Edit_NomeArqCon31", "BitBtn_Conemb31", "ProgressBar_Con31", Edit_NomeArqCon31, BitBtn_Conemb31, ProgressBar_Con31);
        connect(BitBtn_Conemb31, &QPushButton::clicked, this, [this] { ExecutaConemb31(); });
    }
    {
        // "Conemb 4.0": by period or by invoice range
        QWidget *c40 = PageControl->findChild<QWidget *>(QStringLiteral("TabSheet_Conemb40"));
        periodoOuFatura(c40, {"RadioButton_Periodo40", "RadioButton_Fatura40", &RadioButton_Periodo40, &RadioButton_Fatura40, "Panel_Periodo40",
                              "DateEdit_IniConemb40", "DateEdit_FimConemb40", "Panel_Fatura40", "Edit_FaturaInicial40", "Edit_FaturaFinal40",
                              Edit_Emrpresa40, Edit_Serie40, &Panel_Periodo40, &Panel_Fatura40, &DateEdit_IniConemb40, &DateEdit_FimConemb40,
                              &Edit_FaturaInicial40, &Edit_FaturaFinal40})
            ->addStretch(1);
        execucao(c40, "Edit_Conemb40", "BitBtn_Conemb40", "ProgressBar_Conemb40", Edit_Conemb40, BitBtn_Conemb40, ProgressBar_Conemb40);
        connect(BitBtn_Conemb40, &QPushButton::clicked, this, [this] { ExecutaConemb40(); });
    }
    {
        // The four collection pages: the client's invoices by number range, located before they
        // are written, on one list whichever page located it last.
        // a number goes as the invoices keep it, eight digits; anything else is searched as typed
        const auto oito = [](QLineEdit *e) {
            // Unlike oitoDigitos, this one neither warns nor clears: a text that is not a number
            // goes back trimmed and is sent to the search as it is. A blank stays blank without
            // passing through the conversion.
            const QString t = e->text().trimmed();
            try {
                e->setText(t.isEmpty() ? t : shell::IncrementaComZeros(t, 0, 8));
            } catch (const shell::ErroDeConversao &) {
                e->setText(t);
            }
        };
        const struct {
            // One entry describes a collection page: the object names first, then the members to
            // fill, in the same order. The two DOCCOB entries have no second progress bar, so both
            // its name and its address are null there, and the loop tests the name before it uses
            // the address.
            Cobranca tipo;
            const char *pagina, *inicial, *final, *localizar, *grade, *arquivo, *executar, *barra, *barraDosConhecimentos;
            QLineEdit **eInicial, **eFinal, **eArquivo;
            QPushButton **bLocalizar, **bExecutar;
            QTableWidget **tGrade;
            QProgressBar **pBarra, **pBarraDosConhecimentos;
        } paginas[] = {
            {Cobranca::Doccob30, "TabSheet_DocCob", "Edit_FaturaInicial", "Edit_FaturaFinal", "BitBtn_LocalizarFatura", "DBGrid_Fatura", "Edit_DocCob",
             "BitBtn_DocCob", "ProgressBar_DocCob", nullptr, &Edit_FaturaInicial, &Edit_FaturaFinal, &Edit_DocCob, &BitBtn_LocalizarFatura,
             &BitBtn_DocCob, &DBGrid_Fatura, &ProgressBar_DocCob, nullptr},
            {Cobranca::Concob10, "TabSheet_Concob", "Edit_Ini", "Edit_Fim", "BitBtn_LocalizaConcob10", "DBGrid_Concob", "Edit_Concob", "BitBtn_ConCob",
             "ProgressBar_Concob", "ProgressBar_ConcobConhecimentos", &Edit_Ini, &Edit_Fim, &Edit_Concob, &BitBtn_LocalizaConcob10, &BitBtn_ConCob,
             &DBGrid_Concob, &ProgressBar_Concob, &ProgressBar_ConcobConhecimentos},
            {Cobranca::DoccobRegimeEspecial, "TabSheet_DocCobRegEsp", "Edit_FatInicial", "Edit_FatFinal", "BitBtn_LocalizaRegEsp", "DBGrid_FaturaRegEsp",
             "Edit_DocCobRegEsp", "BitBtn_DocCobRegEspecial", "ProgressBar_DocCobRegEsp", nullptr, &Edit_FatInicial, &Edit_FatFinal, &Edit_DocCobRegEsp,
             &BitBtn_LocalizaRegEsp, &BitBtn_DocCobRegEspecial, &DBGrid_FaturaRegEsp, &ProgressBar_DocCobRegEsp, nullptr},
            {Cobranca::ConcobRegimeEspecial, "TabSheet_ConCobReg", "Edit_ConcobIni", "Edit_ConcobFim", "BitBtn_ConcobEsp", "DBGrid_ConcobEsp",
             "Edit_ConCobRegEsp", "BitBtn_ConCobRegEsp", "ProgressBar_ConCobRegEsp", "ProgressBar_ConCobRegEspConhecimentos", &Edit_ConcobIni,
             &Edit_ConcobFim, &Edit_ConCobRegEsp, &BitBtn_ConcobEsp, &BitBtn_ConCobRegEsp, &DBGrid_ConcobEsp, &ProgressBar_ConCobRegEsp,
             &ProgressBar_ConCobRegEspConhecimentos},
        };
        for (const auto &p : paginas) {
            // The page was made in the loop over the earlier table, so the name here must match
            // the one used there: a name that is not found gives null, and the next lines use the
            // pointer untested.
            QWidget *doc = PageControl->findChild<QWidget *>(QLatin1String(p.pagina));
            auto *h = new QHBoxLayout;
            QLineEdit *de = *p.eInicial = edit(doc, p.inicial);
            QLineEdit *ate = *p.eFinal = edit(doc, p.final);
            auto *localizar = *p.bLocalizar = new QPushButton(QStringLiteral("Localizar"), doc);
            localizar->setObjectName(QLatin1String(p.localizar));
            h->addWidget(new QLabel(QStringLiteral("Fatura Inicial"), doc));
            h->addWidget(de);
            h->addWidget(new QLabel(QStringLiteral("Fatura Final"), doc));
            h->addWidget(ate);
            h->addWidget(localizar);
            h->addStretch(1);
            static_cast<QVBoxLayout *>(doc->layout())->addLayout(h);
            // Leaving the first number copies it into the second, so a single invoice needs one
            // entry. For a range the clerk fills the start first and then changes the end; going
            // back to the start and leaving it again overwrites the end.
            connect(de, &QLineEdit::editingFinished, this, [de, ate, oito] {
                oito(de);
                ate->setText(de->text());
            });
            connect(ate, &QLineEdit::editingFinished, this, [ate, oito] { oito(ate); });
            // The six columns are fixed here and LocalizaFaturas fills them by position, so a
            // column added or moved must change in both places. Cells are read-only because the
            // export reads m_faturas, not the grid, and an edit here would have no effect on the
            // file.
            auto *grade = *p.tGrade = new QTableWidget(0, 6, doc);
            grade->setObjectName(QLatin1String(p.grade));
            grade->setHorizontalHeaderLabels({QStringLiteral("Empresa"), QStringLiteral("Fatura"), QStringLiteral("SerieDaFatura"),
                                              QStringLiteral("Cnpj"), QStringLiteral("Emissao"), QStringLiteral("ValorDaFatura")});
            grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
            grade->setSelectionBehavior(QAbstractItemView::SelectRows);
            grade->horizontalHeader()->setStretchLastSection(true);
            grade->setMinimumHeight(160);
            static_cast<QVBoxLayout *>(doc->layout())->addWidget(grade);
            // Copied out of the table so the handlers can hold it by value: the table is a local
            // of the constructor and is gone by the time a button is pressed.
            const Cobranca tipo = p.tipo;
            connect(localizar, &QPushButton::clicked, this, [this, tipo] { LocalizaFaturas(tipo); });
            execucao(doc, p.arquivo, p.executar, p.barra, *p.eArquivo, *p.bExecutar, *p.pBarra);
            // Only the CONCOB pages follow the bills within an invoice with a second bar. On the
            // others the member is left alone, and paginaDeCobranca gives null for it.
            if (p.barraDosConhecimentos) {
                auto *b = *p.pBarraDosConhecimentos = new QProgressBar(doc);
                b->setObjectName(QLatin1String(p.barraDosConhecimentos));
                b->setValue(0);
                static_cast<QVBoxLayout *>(doc->layout())->addWidget(b);
            }
            connect(*p.bExecutar, &QPushButton::clicked, this, [this, tipo] { ExecutaCobranca(tipo); });
        }
    }
    QWidget *oco31 = pagina("TabSheet_Ocoren31", QStringLiteral("Ocoren 3.1"));
    execucao(oco31, "Edit_NomeArqOco31", "BitBtn_ExecOco31", "ProgressBar_Oco31", Edit_NomeArqOco31, BitBtn_ExecOco31, ProgressBar_Oco31);
    connect(BitBtn_ExecOco31, &QPushButton::clicked, this, [this] { ExecutaOcoren(true); });
    {
        QWidget *man = pagina("TabSheet_Zemba", QStringLiteral("Manemb"));
        auto *linha = new QHBoxLayout;
        Edit_Manifesto = edit(man, "Edit_Manifesto");
        linha->addWidget(new QLabel(u8("Número do Manifesto"), man));
        linha->addWidget(Edit_Manifesto);
        linha->addStretch(1);
        static_cast<QVBoxLayout *>(man->layout())->addLayout(linha);
        // a number is shown as the manifests keep it, eight digits; anything else stays as typed
        connect(Edit_Manifesto, &QLineEdit::editingFinished, this, [this] {
            try {
                Edit_Manifesto->setText(shell::IncrementaComZeros(Edit_Manifesto->text().trimmed(), 0, 8));
            } catch (const shell::ErroDeConversao &) {
            }
        });
        execucao(man, "Edit_ArqManifesto", "BitBtn_Manemb", "ProgressBar_Manifesto", Edit_ArqManifesto, BitBtn_Manemb, ProgressBar_Manifesto);
        connect(BitBtn_Manemb, &QPushButton::clicked, this, [this] { ExecutaManemb(); });
    }
    // Added last, when each page has all its widgets: the stretch takes the spare height below
    // them and keeps the fields together at the top. A widget added to a page after this would
    // land under the gap.
    for (int i = 0; i < PageControl->count(); ++i)
        static_cast<QVBoxLayout *>(PageControl->widget(i)->layout())->addStretch(1);

    // The installation's trade name decides which layouts are offered. The pages are built in any
    // case and only their tabs are hidden, so the member pointers are valid everywhere and the
    // methods that use several pages at once need no test for it.
    const QString nome = cfg.NomeFantasia;
    for (const char *escondida : {"TabSheet_DocCobRegEsp", "TabSheet_Conemb31", "TabSheet_Concob", "TabSheet_ConCobReg", "TabSheet_Conemb40"})
        PageControl->setTabVisible(PageControl->indexOf(PageControl->findChild<QWidget *>(QLatin1String(escondida))),
                                   !instalacao::fendral(nome));
    PageControl->setTabVisible(PageControl->indexOf(PageControl->findChild<QWidget *>(QStringLiteral("TabSheet_Zemba"))),
                               instalacao::zemba(nome));
    // Pages were added and hidden above, so the first tab, OCOREN 3.0A, is chosen explicitly. The
    // batch run goes by the current tab, which makes this its starting choice as well.
    PageControl->setCurrentIndex(0);

    auto *lote = new QGroupBox(u8("Execução em LOTE"), this);
    lote->setObjectName(QStringLiteral("GroupBox_Lote"));
    auto *vl = new QVBoxLayout(lote);
    auto *hl = new QHBoxLayout;
    Edit_Diretorio = edit(lote, "DBEdit_Diretorio");
    Edit_Diretorio->setReadOnly(true);
    Button_ExecutarTodos = new QPushButton(QStringLiteral("Executar Todos Clientes"), lote);
    Button_ExecutarTodos->setObjectName(QStringLiteral("BitBtn_ExecutarTodos"));
    connect(Button_ExecutarTodos, &QPushButton::clicked, this, [this] { ExecutaTodosClientes(); });
    hl->addWidget(new QLabel(QStringLiteral("Diretorio"), lote));
    hl->addWidget(Edit_Diretorio, 1);
    hl->addWidget(Button_ExecutarTodos);
    vl->addLayout(hl);
    ProgressBar_Lote = new QProgressBar(lote);
    ProgressBar_Lote->setObjectName(QStringLiteral("ProgressBar_Lote"));
    ProgressBar_Lote->setValue(0);
    vl->addWidget(ProgressBar_Lote);
    CheckBox_ReenviarDocumentos =
        new QCheckBox(u8("Reenviar documentos (serão acrescidos aos documentos ainda não enviados)"), lote);
    CheckBox_ReenviarDocumentos->setObjectName(QStringLiteral("CheckBox_ReenviarDocumentos"));
    vl->addWidget(CheckBox_ReenviarDocumentos);
    raiz->addWidget(lote);
    setMinimumSize(820, 520);

    // A failure to open is shown but does not stop the screen. The dataset then stays inactive,
    // MostraCliente blanks the fields, and the run methods return at their first test.
    try {
        ClientDataSet_Cliente->open();
    } catch (const std::exception &e) {
        ui::messageBox(QString::fromUtf8(e.what()), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
    MostraCliente();
}

// Makes one tab with what all of them have in common: four read-only client fields, the two arrows
// and a vertical layout that the caller goes on filling. The fields of all pages go into one list,
// four per page, so adding or reordering one here means changing MostraCliente too.
QWidget *TForm_EdiExportar::pagina(const char *nome, const QString &titulo)
{
    auto *p = new QWidget(PageControl);
    p->setObjectName(QLatin1String(nome));
    auto *v = new QVBoxLayout(p);
    auto *form = new QFormLayout;
    for (const char *rotulo : {"Cnpj", "Razão Social", "Caixa postal do cliente", "Caixa postal transportadora"}) {
        auto *e = new QLineEdit(p);
        e->setReadOnly(true);
        form->addRow(u8(rotulo), e);
        m_camposDoCliente << e;
    }
    auto *nav = new QHBoxLayout;
    for (const auto &[texto, frente] : {std::pair{"<", false}, std::pair{">", true}}) {
        auto *b = new QPushButton(QLatin1String(texto), p);
        b->setMaximumWidth(32);
        // The init capture names the value again because a structured binding cannot be captured
        // directly before C++20. False moves to the previous client and true to the next, with a
        // dataset error shown as a warning.
        connect(b, &QPushButton::clicked, this, [this, frente = frente] {
            if (!ClientDataSet_Cliente->active())
                return;
            try {
                frente ? ClientDataSet_Cliente->next() : ClientDataSet_Cliente->prior();
            } catch (const data::DataSetError &e) {
                ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
            }
            MostraCliente();
        });
        nav->addWidget(b);
    }
    nav->addStretch(1);
    v->addLayout(form);
    v->addLayout(nav);
    PageControl->addTab(p, titulo);
    return p;
}

// Brings the fields of every page in line with the current client, so changing tabs never needs a
// refresh. It has to be called after each move of the dataset made in this screen; nothing here
// listens to the dataset itself.
void TForm_EdiExportar::MostraCliente()
{
    // A closed or empty list blanks the fields instead of reading them, which covers both a failed
    // opening and the removal of the last client.
    const bool tem = ClientDataSet_Cliente->active() && !ClientDataSet_Cliente->isEmpty();
    const auto valor = [&](const char *c) { return tem ? ClientDataSet_Cliente->fieldByName(QLatin1String(c))->asString().trimmed().toUpper() : QString(); };
    const QStringList v{valor("Cnpj"), valor("RazaoSocial"), valor("CaixaPostalDoCliente"), valor("CaixaPostalDaTransportadora")};
    // The fields repeat in groups of four, so the remainder picks the value: field 9 is the second
    // field of the third page, and 9 % 4 = 1 gives the company name.
    for (int i = 0; i < m_camposDoCliente.size(); ++i)
        m_camposDoCliente[i]->setText(v[i % 4]);
    Edit_Diretorio->setText(tem ? ClientDataSet_Cliente->fieldByName(QStringLiteral("Diretorio"))->asString().trimmed() : QString());
}

namespace {

// The writers throw a refusal of the file (a value that does not fit, a counter that is not a
// number) or the server's error; both reach the clerk as the run's result.
template <typename F>
TForm_EdiExportar::Resultado comRecusas(F &&f)
{
    // Only these two kinds of error become a result; another exception goes on to the caller. The
    // lambdas passed in declare their return type as Resultado because they return braced lists,
    // from which no type could be deduced.
    try {
        return f();
    } catch (const exporta::ErroDoArquivoEdi &e) {
        return {TForm_EdiExportar::Resultado::Recusado, e.mensagem};
    } catch (const data::RemoteError &e) {
        return {TForm_EdiExportar::Resultado::Recusado, e.message()};
    }
}

// The gate of the interactive runs and the batch: there must be a current client, and a row being
// edited must be settled first, since the fields read afterwards come from the dataset's current
// row. A row that cannot be completed is reported here, so the caller just returns on false.
bool clientePronto(data::ClientDataSet &clientes)
{
    if (!clientes.active() || clientes.isEmpty())
        return false;
    try {
        clientes.checkBrowseMode();
    } catch (const data::DataSetError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return false;
    }
    return true;
}

}  // namespace

// The run methods of this kind split in two: this half checks the client and shows the outcome,
// while the export half returns it without a message. The batch run calls the export half directly
// and gathers the results into one summary instead of one window per client.
void TForm_EdiExportar::ExecutaOcoren(bool versao31)
{
    if (clientePronto(*ClientDataSet_Cliente))
        mostra(exportaOcoren(versao31));
}

void TForm_EdiExportar::ExecutaConemb30()
{
    if (clientePronto(*ClientDataSet_Cliente))
        mostra(exportaConemb30());
}

// Gathers what differs between the four collection pages, so that locating and exporting are
// written once. The widgets are borrowed, not owned, and the texts are literals, so the returned
// value can be held for a whole run.
TForm_EdiExportar::PaginaDeCobranca TForm_EdiExportar::paginaDeCobranca(Cobranca pagina) const
{
    switch (pagina) {
    case Cobranca::Concob10:
        return {Edit_Ini, Edit_Fim, Edit_Concob, BitBtn_ConCob, DBGrid_Concob, ProgressBar_Concob, ProgressBar_ConcobConhecimentos,
                "Fatura não encontrada", "CONCOB", "CONCOB gerado! ("};
    case Cobranca::DoccobRegimeEspecial:
        return {Edit_FatInicial, Edit_FatFinal, Edit_DocCobRegEsp, BitBtn_DocCobRegEspecial, DBGrid_FaturaRegEsp, ProgressBar_DocCobRegEsp, nullptr,
                "Fatura não Encontrada", "DOCCOB", "DOCCOB Regime Especial gerado! ("};
    case Cobranca::ConcobRegimeEspecial:
        return {Edit_ConcobIni, Edit_ConcobFim, Edit_ConCobRegEsp, BitBtn_ConCobRegEsp, DBGrid_ConcobEsp, ProgressBar_ConCobRegEsp,
                ProgressBar_ConCobRegEspConhecimentos, "Fatura não encontrada", "CONCOB", "CONCOB Regime Especial gerado! ("};
    // The standard DOCCOB leaves the switch and takes the return below it, which gives the
    // function a result on every path while the switch still names each page.
    case Cobranca::Doccob30:
        break;
    }
    return {Edit_FaturaInicial, Edit_FaturaFinal, Edit_DocCob, BitBtn_DocCob, DBGrid_Fatura, ProgressBar_DocCob, nullptr, "Fatura não Encontrada",
            "DOCCOB", "DOCCOB gerado! ("};
}

// Reads the client's invoices in the typed range into m_faturas, the list that exportaCobranca
// later writes. Locating is therefore a separate step that must come first: an export with nothing
// located ends as having no movement.
void TForm_EdiExportar::LocalizaFaturas(Cobranca pagina)
{
    if (!clientePronto(*ClientDataSet_Cliente))
        return;
    const PaginaDeCobranca p = paginaDeCobranca(pagina);
    const QString cnpj = ClientDataSet_Cliente->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed();
    // Declared outside the try so the rows can be used after it. On a server error the method
    // returns before touching m_faturas or the grids, so the list located earlier stays both shown
    // and exportable.
    data::DataPacket sel;
    try {
        sel = linhasDaConsulta(m_edi, QLatin1String(consulta::FaturasDoCliente),
                               {{"P0", p.inicial->text()}, {"P1", p.final->text()}, {"P2", cnpj}, {"Empresa", shell::Config().Empresa.trimmed()}});
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    auto faturas = std::make_shared<QList<exporta::DuplicataDoccob>>();
    const auto coluna = [&](const char *nome) { return sel.indexOf(QLatin1String(nome)); };
    const int empresa = coluna("Empresa"), fatura = coluna("Fatura"), serie = coluna("SerieDaFatura"), cnpjDaFatura = coluna("Cnpj"),
              emissao = coluna("Emissao"), valor = coluna("ValorDaFatura"), vencimento = coluna("Vencimento"), desconto = coluna("Desconto"),
              portador = coluna("Portador"), juros = coluna("ValorJurosAoDia"), situacao = coluna("SituacaoDaFatura");
    // One entry per row, that is, per instalment: an invoice with three due dates gives three
    // entries with the same company, number and series. The account and the bills are left empty
    // here and are read only when the file is asked for.
    for (const data::Row &r : sel.rows) {
        exporta::DuplicataDoccob d;
        d.empresa = r.value(empresa).toString();
        d.fatura = r.value(fatura).toString();
        d.serieDaFatura = r.value(serie).toString();
        d.cnpj = r.value(cnpjDaFatura).toString();
        d.emissao = r.value(emissao).toDateTime().date();
        d.valorDaFatura = r.value(valor).toDouble();
        d.vencimento = r.value(vencimento).toDateTime().date();
        d.desconto = r.value(desconto).toDouble();
        d.portador = r.value(portador).toString();
        d.valorJurosAoDia = r.value(juros).toDouble();
        d.situacaoDaFatura = r.value(situacao).toString();
        faturas->append(d);
    }
    // The finished list replaces the old one in a single step, and an empty result replaces it
    // too. An export after a search that found nothing thus cannot write the invoices of the
    // search before.
    m_faturas = faturas;
    // the list is one: every page shows it as now located
    for (QTableWidget *grade : {DBGrid_Fatura, DBGrid_Concob, DBGrid_FaturaRegEsp, DBGrid_ConcobEsp}) {
        // Setting the row count first drops the rows left from a longer list; the loop then gives
        // each remaining cell a new item. The table owns the items and deletes the one it
        // replaces.
        grade->setRowCount(int(faturas->size()));
        for (int i = 0; i < faturas->size(); ++i) {
            const exporta::DuplicataDoccob &d = faturas->at(i);
            const QString celulas[] = {d.empresa, d.fatura, d.serieDaFatura, d.cnpj, d.emissao.toString(QStringLiteral("dd/MM/yyyy")),
                                       text::formatFloat(u"###,###,##0.00", d.valorDaFatura)};
            for (int c = 0; c < 6; ++c)
                grade->setItem(i, c, new QTableWidgetItem(celulas[c]));
        }
    }
    // Tested after the grids are filled, so the old rows are already gone when the message
    // appears. The text comes from the page's own description.
    if (faturas->isEmpty())
        ui::showMessage(QString::fromUtf8(p.naoEncontrada));
}

void TForm_EdiExportar::ExecutaCobranca(Cobranca pagina)
{
    if (clientePronto(*ClientDataSet_Cliente))
        mostra(exportaCobranca(pagina));
}

namespace {

// Copies one bill row into the structure the collection writers read. It serves both the bills of
// an invoice and the former bills of a group, so both selects must give these column names. The
// invoices and the former bills are left empty for the caller, which knows which of them applies.
exporta::ConhecimentoDoccob conhecimentoDaCobranca(const data::DataPacket &k, int j)
{
    // Finds the column by name on each call and reads it as a number; a null cell counts as zero,
    // so an absent freight component adds nothing to the totals.
    const auto n = [&](const char *c) { return k.rows[j].value(k.indexOf(QLatin1String(c))).toDouble(); };
    exporta::ConhecimentoDoccob c;
    c.filialOrigem = t(k, j, "FilialOrigem");
    c.serieDoConhecimento = t(k, j, "SerieDoConhecimento");
    c.conhecimento = t(k, j, "Conhecimento");
    c.cnpjDaFilialDeOrigem = t(k, j, "CnpjDaFilial");
    c.cnpjRemetente = t(k, j, "CnpjRemetente");
    c.cnpjDestinatario = t(k, j, "CnpjDestinatario");
    c.dataDeEmissao = k.rows[j].value(k.indexOf(QStringLiteral("DataDeEmissao"))).toDateTime().date();
    c.freteTotal = n("FreteTotal");
    c.freteBaseDeCalculo = n("FreteBaseDeCalculo");
    c.freteAliquotaIcms = n("FreteAliquotaIcms");
    c.freteIcms = n("FreteIcms");
    c.cifFob = t(k, j, "CifFob");
    c.servico = t(k, j, "Servico");
    c.classeCfop = t(k, j, "ClasseCfop");
    c.cfop = t(k, j, "Cfop");
    c.peso = n("Peso");
    c.freteAliquotaIss = n("FreteAliquotaIss");
    c.fretePeso = n("FretePeso");
    c.freteValor = n("FreteValor");
    c.freteCat = n("FreteCat");
    c.fretePedagio = n("FretePedagio");
    c.freteGris = n("FreteGris");
    c.valorDaNota = n("ValorDaNota");
    return c;
}

// The braces fill NotaDoccob by position, in the order its members are declared: Cnpj, series,
// number, weight, value. Reordering that structure would misplace these values without a compile
// error wherever the types still agree.
exporta::NotaDoccob notaDaCobranca(const data::DataPacket &n, int m)
{
    return {t(n, m, "Cnpj"), t(n, m, "SerieDaNota"), t(n, m, "NotaFiscal"), n.rows[m].value(n.indexOf(QStringLiteral("Peso"))).toDouble(),
            n.rows[m].value(n.indexOf(QStringLiteral("ValorDaNota"))).toDouble()};
}

}  // namespace

// Completes the located instalments with their collecting account, their bills and the bills'
// shipper invoices. The list is taken by value, so the caller's copy keeps only what was located
// and a second export reads everything again. Two caches keep repeated instalments from repeating
// queries. Server errors pass through, and the caller then gets no partial list.
QList<exporta::DuplicataDoccob> leDuplicatasDaCobranca(remote::ConnectionBroker *broker, QList<exporta::DuplicataDoccob> duplicatas,
                                                       bool regimeEspecial, const PassosDaCobranca &passos)
{
    // Bills are cached per invoice and accounts per portador. With three instalments of one
    // invoice, the first pass reads the bills and the other two find them under the same key.
    QHash<QString, QList<exporta::ConhecimentoDoccob>> conhecimentos;
    QHash<QString, std::optional<exporta::ContaDoPortador>> contas;
    for (int i = 0; i < duplicatas.size(); ++i) {
        exporta::DuplicataDoccob &d = duplicatas[i];
        const QString portador = d.portador.trimmed();
        // The test is for the key, not for an account, because none is an answer worth keeping
        // too: a portador without an account is looked up once and then found in the cache with an
        // empty value.
        if (!contas.contains(portador)) {
            const data::DataPacket c = linhasDaConsulta(broker, QLatin1String(consulta::ContaDoPortador), {{"P0", portador}});
            std::optional<exporta::ContaDoPortador> conta;
            if (!c.rows.isEmpty())
                conta = exporta::ContaDoPortador{t(c, 0, "Nome"), t(c, 0, "Agencia"), t(c, 0, "DigitoDaAgencia"), t(c, 0, "ContaCorrente"),
                                                 t(c, 0, "DigitoDaContaCorrente")};
            contas.insert(portador, conta);
        }
        d.conta = contas.value(portador);
        // Company, number and series trimmed and joined with semicolons, such as 01;00000123;F01.
        // The separator keeps parts of different lengths from running together into the same key.
        const QString chave = d.chaveDaFatura();
        if (!conhecimentos.contains(chave)) {
            const QList<std::pair<const char *, QVariant>> daFatura{{"P0", d.empresa.trimmed()}, {"P1", d.fatura.trimmed()}, {"P2", d.serieDaFatura.trimmed()}};
            const data::DataPacket k = linhasDaConsulta(broker, QLatin1String(consulta::ConhecimentosDaFatura), daFatura);
            QHash<QString, QList<exporta::NotaDoccob>> notasDaFatura;
            // In the standard form all the shipper invoices of the invoice come in one query and
            // are sorted out by branch and control number. Under the special regime they belong to
            // the former bills instead, so this query would fetch rows that nothing uses.
            if (!regimeEspecial) {
                const data::DataPacket n = linhasDaConsulta(broker, QLatin1String(consulta::NotasDosConhecimentosDaFatura), daFatura);
                for (int m = 0; m < n.rows.size(); ++m)
                    notasDaFatura[t(n, m, "FilialLancamento").trimmed() + u';' + t(n, m, "Controle").trimmed()].append(notaDaCobranca(n, m));
            }
            QList<exporta::ConhecimentoDoccob> lista;
            for (int j = 0; j < k.rows.size(); ++j) {
                exporta::ConhecimentoDoccob c = conhecimentoDaCobranca(k, j);
                if (regimeEspecial) {
                    // Three levels of reading: the group's list of former bills, then each former
                    // bill by its own branch and control number, then its shipper invoices. A
                    // group of 20 found bills costs 41 queries: one for the list and two for each
                    // bill.
                    const data::DataPacket grupo = linhasDaConsulta(broker, QLatin1String(consulta::ConhecimentosDoGrupo),
                                                                    {{"FilialLancamento", t(k, j, "FilialLancamento")}, {"Controle", t(k, j, "Controle")}});
                    for (int g = 0; g < grupo.rows.size(); ++g) {
                        const QString filialAntiga = t(grupo, g, "FilialLancamentoAntigo"), controleAntigo = t(grupo, g, "ControleAntigo");
                        const data::DataPacket antigo = linhasDaConsulta(broker, QLatin1String(consulta::ConhecimentoAntigoDoGrupo),
                                                                         {{"FilialLancamento", filialAntiga}, {"Controle", controleAntigo}});
                        // a former bill no longer found is written as blanks and zeros
                        exporta::ConhecimentoDoccob a;
                        // Without a row there is nothing to copy and no invoices to ask for; the
                        // default structure goes on as it is.
                        if (!antigo.rows.isEmpty()) {
                            a = conhecimentoDaCobranca(antigo, 0);
                            const data::DataPacket n = linhasDaConsulta(broker, QLatin1String(consulta::NotasDoConhecimentoDaFatura),
                                                                        {{"P0", filialAntiga}, {"P1", controleAntigo}});
                            for (int m = 0; m < n.rows.size(); ++m)
                                a.notas.append(notaDaCobranca(n, m));
                        }
                        // Appended in both cases, so the number of entries and their order are
                        // those of the group's rows even where a bill was missing.
                        c.antigos.append(a);
                    }
                } else {
                    // The key is built from trimmed parts exactly as when the invoices were sorted
                    // out above; a difference in blanks would leave the bill without them. A bill
                    // that has none gets an empty list.
                    c.notas = notasDaFatura.value(t(k, j, "FilialLancamento").trimmed() + u';' + t(k, j, "Controle").trimmed());
                }
                lista.append(c);
                // Called as each bill is finished, with the count so far and the total of this
                // invoice. Instalments served from the cache skip it, so only the first one of an
                // invoice moves this progress. An empty function means that no one follows it.
                if (passos.conhecimentos)
                    passos.conhecimentos(j + 1, int(k.rows.size()));
            }
            conhecimentos.insert(chave, lista);
        }
        // The list is implicitly shared, so giving the same bills to several instalments copies no
        // bill until one of them is changed.
        d.conhecimentos = conhecimentos.value(chave);
        if (passos.duplicatas)
            passos.duplicatas(i + 1);
    }
    return duplicatas;
}

// Writes the file of any of the four collection pages from the list LocalizaFaturas left. With a
// destination the path is taken as given; without one the clerk is asked, but only after the
// records exist. The result carries the message, and mostra decides how it appears.
TForm_EdiExportar::Resultado TForm_EdiExportar::exportaCobranca(Cobranca pagina, const QString &destino)
{
    const PaginaDeCobranca p = paginaDeCobranca(pagina);
    return comRecusas([&]() -> Resultado {
        // The pointer is null until the first search, and the list may be empty after one. This
        // test also guards the call to first() further down, which needs at least one instalment.
        if (!m_faturas || m_faturas->isEmpty())
            return {Resultado::SemMovimento, QStringLiteral("Sem movimento para este Cliente")};
        const exporta::ClienteEdi cliente = clienteAtual();
        // Two questions split the four pages: which layout, which settles the counter, and whether
        // the special regime applies, which settles the reading. The special-regime CONCOB answers
        // yes to both.
        const bool concob = pagina == Cobranca::Concob10 || pagina == Cobranca::ConcobRegimeEspecial;
        const bool regimeEspecial = pagina == Cobranca::DoccobRegimeEspecial || pagina == Cobranca::ConcobRegimeEspecial;
        exporta::ContextoDoccob ctx;
        leContexto(ctx);
        // The number follows the stored counter just read by clienteAtual, from the column that
        // belongs to the layout. A counter that cannot be advanced throws and ends here as a
        // refusal, before any of the bills are read.
        ctx.numero = exporta::proximoNumero(concob ? cliente.concob : cliente.doccob);
        if (pagina == Cobranca::Doccob30) {
            // Only the standard DOCCOB looks for this rule, and only its first row by sequence
            // counts. Without a row the context keeps its empty value.
            const data::DataPacket kdw = linhasDaConsulta(m_edi, QStringLiteral("Select Cnpj from CnpjDaRegra where Regra=:P0 order by Sequencia"),
                                                          {{"P0", QLatin1String(exporta::kRegraCnpjKdw)}});
            if (!kdw.rows.isEmpty())
                ctx.cnpjFixoKdw = t(kdw, 0, "Cnpj");
        }
        // The reading below lets events through, so the button is disabled to keep a second run
        // from starting inside this one. The guard restores it on every way out, including a
        // cancelled dialog and an exception on its way to comRecusas, and empties the bar as well.
        p.executar->setEnabled(false);
        const struct Reativa {
            QPushButton *b;
            QProgressBar *p;
            ~Reativa() { b->setEnabled(true); p->setValue(0); }
        } reativa{p.executar, p.barra};
        // the located list as it stands, each invoice's bills read once for all its instalments
        p.barra->setMaximum(qMax(1, int(m_faturas->size())));
        PassosDaCobranca passos;
        passos.duplicatas = [&p](int feitas) {
            p.barra->setValue(feitas);
            // Repaints the window during a long reading but holds back keys and clicks, so the
            // clerk cannot change the client or the list in the middle of the run.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        if (p.barraDosConhecimentos)
            passos.conhecimentos = [&p](int feitos, int de) {
                p.barraDosConhecimentos->setMaximum(qMax(1, de));
                // The last bill of an invoice puts the bar back to zero, ready for the next: with
                // three bills it shows 1, 2 and then 0. No extra step is needed at the end, since
                // each invoice cleans up after itself.
                p.barraDosConhecimentos->setValue(feitos == de ? 0 : feitos);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            };
        // Works on a copy of the located list, so m_faturas is not changed and the same search can
        // be exported again.
        const QList<exporta::DuplicataDoccob> duplicatas = leDuplicatasDaCobranca(m_edi, *m_faturas, regimeEspecial, passos);
        QString proposto;
        exporta::ArquivoEdi conteudo;
        // every record is made before a file is asked for: a refusal leaves no file behind
        switch (pagina) {
        case Cobranca::Doccob30:
            // The proposed name is made before the records because the writer takes it as an
            // argument. It is handed over even when the clerk later saves under another name.
            proposto = exporta::nomePropostoDoccob30(ctx, cliente, duplicatas.first().fatura);
            conteudo = exporta::escreveDoccob30(ctx, cliente, proposto, duplicatas);
            break;
        case Cobranca::DoccobRegimeEspecial:
            proposto = exporta::nomePropostoDoccobRegimeEspecial(ctx, cliente);
            conteudo = exporta::escreveDoccobRegimeEspecial(ctx, cliente, proposto, duplicatas);
            break;
        case Cobranca::Concob10:
        case Cobranca::ConcobRegimeEspecial:
            proposto = exporta::nomePropostoConcob10(ctx, cliente);
            conteudo = exporta::escreveConcob10(ctx, cliente, proposto, duplicatas, regimeEspecial);
            break;
        }
        QString caminho = destino;
        // An empty destination means that the clerk chooses. A path given by a caller skips both
        // the dialog and the completion of the name, so it must already be whole.
        if (caminho.isEmpty()) {
            QFileDialog d(this);
            d.setAcceptMode(QFileDialog::AcceptSave);
            d.selectFile(os::dialogStartPath(proposto));
            if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
                return {Resultado::Cancelado, {}};
            // the chosen name always gets ".TXT", as the shippers' systems expect it
            caminho = QDir::toNativeSeparators(exporta::completaNomeDoccob30(d.selectedFiles().first()));
        }
        p.arquivo->setText(caminho);
        // The resend flag is a plain false for the collection files: the check box of the batch
        // group has no part in them. The layout is sent under its short name, so both CONCOB pages
        // confirm as CONCOB and both DOCCOB pages as DOCCOB.
        const QString erro = gravaEConfirma(QLatin1String(p.tipo), caminho, conteudo, cliente.cnpj, ctx.numero, false, p.barra);
        if (!erro.isEmpty())
            return {Resultado::Recusado, erro};
        return {Resultado::Gravado, QString::fromUtf8(p.gerado) + caminho + u')'};
    });
}

// Exports the occurrences in either version of the layout. The two share the stored counter, the
// selection steps and the confirmation, and differ in the SQL, the writer, the proposed name and
// the widgets. The batch run gives a destination and so never meets the dialog.
TForm_EdiExportar::Resultado TForm_EdiExportar::exportaOcoren(bool versao31, const QString &destino)
{
    return comRecusas([&]() -> Resultado {
        const shell::TConfig &cfg = shell::Config();
        QLineEdit *arquivo = versao31 ? Edit_NomeArqOco31 : Edit_NomeArqOco;
        QProgressBar *barra = versao31 ? ProgressBar_Oco31 : ProgressBar_Oco;
        const QString tipo = versao31 ? QStringLiteral("OCOREN 3.1") : QStringLiteral("OCOREN 3.0A");
        // Read once at the start, so the selection and the confirmation at the end speak of the
        // same choice. The invoice range exists only on the 3.0A page, hence a box ticked there
        // has no say in version 3.1.
        const bool reenvio = CheckBox_ReenviarDocumentos->isChecked();
        const bool porFatura = !versao31 && CheckBox_OcoremPorFatura->isChecked();
        const exporta::ClienteEdi cliente = clienteAtual();
        exporta::ContextoOcoren ctx;
        leContexto(ctx);
        ctx.numero = exporta::proximoNumero(cliente.ocoren);
        ctx.porFatura = porFatura;
        ctx.faturaInicial = Edit_FaturaInicioOcoFat->text();

        // The parameters must match the SQL that selecaoOcoren picks from the same facts: version,
        // installation, invoice choice and resend. A resend leaves out the transferred flag
        // altogether instead of passing another value, so the select for it cannot contain that
        // parameter.
        QList<std::pair<const char *, QVariant>> params{{"Cnpj", cliente.cnpj}};
        if (!reenvio)
            params.append({"Transferido", QStringLiteral("N")});
        if (instalacao::zanquesa(cfg.NomeFantasia))
            params.append({"CifFob", QStringLiteral("CIF")});
        else if (porFatura)
            params += {{"Empresa", Edit_EmpOcoFat->text()}, {"SerieDaFatura", Edit_SerieOcoFat->text()},
                       {"FaturaInicio", Edit_FaturaInicioOcoFat->text()}, {"FaturaFim", Edit_FaturaFimOcoFat->text()}};
        shell::MostraProcessa(QStringLiteral("Selecionando Registros. Aguarde..."));
        data::DataPacket sel;
        // The wait window has to go before the error reaches comRecusas and turns into a message.
        // It is caught, closed and thrown on unchanged, so the error keeps its type.
        try {
            sel = linhasDaConsulta(m_edi, exporta::selecaoOcoren(versao31, cfg.NomeFantasia, porFatura, reenvio), params);
        } catch (...) {
            shell::FechaProcessa();
            throw;
        }
        shell::FechaProcessa();
        if (sel.rows.isEmpty())
            return {Resultado::SemMovimento, QStringLiteral("Sem movimento para este Cliente")};
        const QList<exporta::OcorrenciaEdi> linhas = ocorrenciasDaSelecao(sel);
        // every record is made before a file is asked for: a value that does not fit stops here
        const exporta::ArquivoEdi conteudo =
            versao31 ? exporta::escreveOcoren31(ctx, cliente, linhas) : exporta::escreveOcoren30(ctx, cliente, linhas);
        QString caminho = destino;
        if (caminho.isEmpty()) {
            QFileDialog d(this);
            d.setAcceptMode(QFileDialog::AcceptSave);
            d.selectFile(os::dialogStartPath(versao31 ? exporta::nomePropostoOcoren31(ctx) : exporta::nomePropostoOcoren30(ctx, cliente)));
            if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
                return {};
            caminho = QDir::toNativeSeparators(exporta::completaNomeOcoren(d.selectedFiles().first()));
        }
        arquivo->setText(caminho);
        // Both versions confirm under the one name OCOREN, in keeping with the one counter they
        // read. The longer name with the version goes only into the message.
        const QString erro = gravaEConfirma(QStringLiteral("OCOREN"), caminho, conteudo, cliente.cnpj, ctx.numero, reenvio, barra);
        if (!erro.isEmpty())
            return {Resultado::Recusado, erro};
        return {Resultado::Gravado, tipo + QStringLiteral(" gerado! (") + caminho + u')'};
    });
}

// The CONEMB 3.0A run: selection by period or by invoice range, then the invoices of each bill,
// then the records, then the file. In a batch the path is given but the selection still comes from
// the widgets of the page, which is why ExecutaTodosClientes sets the CIF or FOB choice before
// calling.
TForm_EdiExportar::Resultado TForm_EdiExportar::exportaConemb30(const QString &destino)
{
    return comRecusas([&]() -> Resultado {
        const shell::TConfig &cfg = shell::Config();
        const bool reenvio = CheckBox_ReenviarDocumentos->isChecked();
        // A resend changes the value of one parameter and not the SQL, so both cases send the same
        // number of parameters. This differs from exportaOcoren, where the parameter itself goes
        // away.
        const QString naoEnviado = reenvio ? QStringLiteral("%%%") : QStringLiteral("NAO");
        const exporta::ClienteEdi cliente = clienteAtual();
        exporta::ContextoConemb ctx;
        leContexto(ctx);
        ctx.numero = exporta::proximoNumero(cliente.conemb);
        // The button alone is not enough: two installations stay with the selection by period even
        // when the invoice button is on. The installation is tested here, so the context and the
        // choice of SQL start from the same answer.
        ctx.porFatura = RadioButton_Fatura30->isChecked() && !instalacao::zanquesa(cfg.NomeFantasia) && !instalacao::fendral(cfg.NomeFantasia);
        ctx.faturaInicial = Edit_FaturaInicia->text();
        ctx.faturaFinal = Edit_FaturaFim->text();
        // An index below zero is the state with nothing chosen, which the clerk cannot pick from
        // the list but the batch run sets on purpose. It goes on as an empty text and leaves it to
        // selecaoConemb30 what to select.
        const QString cifFob = ComboBox_CIFFOB->currentIndex() < 0 ? QString() : ComboBox_CIFFOB->currentText().trimmed();
        const exporta::SelecaoConemb30 s = exporta::selecaoConemb30(cfg.NomeFantasia, ctx.porFatura, RadioButton_Destinatario->isChecked(), cifFob);
        // the period's last day whole, whatever hour a bill was issued at
        const QDateTime inicio(DateEdit_Inicial30->date(), QTime(0, 0)), fim(DateEdit_Final30->date(), QTime(23, 59, 59, 999));
        QList<std::pair<const char *, QVariant>> params;
        // The selection brings its own fixed parameters along with the SQL, and they come first.
        // What is added after them follows s.porFatura, the form actually selected, so the names
        // always fit the chosen SQL.
        for (const auto &[nome, valor] : s.fixos)
            params.append({nome, valor});
        if (s.porFatura)
            params += {{"RegistroTransferido", naoEnviado}, {s.parametroDoCliente, cliente.cnpj}, {"Empresa", Edit_Filial->text().trimmed()},
                       {"SerieDaFatura", Edit_Serie->text().trimmed()}, {"FaturaInicio", Edit_FaturaInicia->text().trimmed()},
                       {"FaturaFinal", Edit_FaturaFim->text().trimmed()}};
        else
            params += {{"P0", cliente.cnpj}, {"P1", naoEnviado}, {"DataIni", inicio}, {"DataFim", fim}};
        shell::MostraProcessa(QStringLiteral("Selecionando Registros. Aguarde..."));
        data::DataPacket sel;
        try {
            sel = linhasDaConsulta(m_edi, s.sql, params);
        } catch (...) {
            shell::FechaProcessa();
            throw;
        }
        shell::FechaProcessa();
        if (sel.rows.isEmpty())
            return {Resultado::SemMovimento, u8("Sem Movimento para este período...")};
        // The rows become bills without invoices or keys; leNotasDosConhecimentos then fills those
        // in place, so the list is not const. The writer must come after that step.
        QList<exporta::ConhecimentoConemb> conhecimentos = conhecimentosDaSelecao(sel);
        // the window stays usable while the bills are read: a wait window follows them
        BitBtn_Conemb->setEnabled(false);
        const struct Reativa {
            QPushButton *b;
            ~Reativa() { b->setEnabled(true); }
        } reativa{BitBtn_Conemb};
        // The electronic key costs one more query per block of bills, so it is read only when the
        // layout's own rule for this client and context asks for it.
        leNotasDosConhecimentos(conhecimentos, exporta::conemb30PrecisaDaChave(ctx, cliente), ProgressBar_Conemb);
        const exporta::ArquivoEdi conteudo = exporta::escreveConemb30(ctx, cliente, conhecimentos);
        QString caminho = destino;
        if (caminho.isEmpty()) {
            QFileDialog d(this);
            d.setAcceptMode(QFileDialog::AcceptSave);
            d.selectFile(os::dialogStartPath(exporta::nomePropostoConemb30(ctx, cliente)));
            if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
                return {Resultado::Cancelado, {}};
            caminho = QDir::toNativeSeparators(exporta::completaNomeConemb30(d.selectedFiles().first()));
        }
        Edit_Conemb->setText(caminho);
        // The keys of the written bills travel inside conteudo, so the server is told exactly
        // about what the file holds, not about what a new selection would find by then.
        const QString erro = gravaEConfirma(QStringLiteral("CONEMB"), caminho, conteudo, cliente.cnpj, ctx.numero, reenvio, ProgressBar_Conemb);
        if (!erro.isEmpty())
            return {Resultado::Recusado, erro};
        return {Resultado::Gravado, QStringLiteral("CONEMB 3.0A gerado! (") + caminho + u')'};
    });
}

// Takes the client from the dataset's current row, so whoever calls it must not have moved the
// dataset since choosing the client. The batch run relies on this: moving the dataset is how it
// chooses whose file is written. Only the Cnpj is trimmed here, because it is also used as a query
// parameter.
exporta::ClienteEdi TForm_EdiExportar::clienteAtual()
{
    exporta::ClienteEdi cliente;
    const auto campo = [this](const char *c) { return ClientDataSet_Cliente->fieldByName(QLatin1String(c))->asString(); };
    cliente.cnpj = campo("Cnpj").trimmed();
    cliente.razaoSocial = campo("RazaoSocial");
    cliente.caixaPostalDoCliente = campo("CaixaPostalDoCliente");
    cliente.caixaPostalDaTransportadora = campo("CaixaPostalDaTransportadora");
    cliente.diretorio = campo("Diretorio");
    // the numbers are the stored counters of this moment, not the list read at opening
    const data::DataPacket contador = linhasDaConsulta(m_edi, QLatin1String(consulta::ContadoresDoCliente), {{"P0", cliente.cnpj}});
    // Without a row the four counters keep their default value, and it is left to proximoNumero to
    // number from that or to refuse the file.
    if (!contador.rows.isEmpty()) {
        cliente.ocoren = t(contador, 0, "Ocoren");
        cliente.conemb = t(contador, 0, "Conemb");
        cliente.doccob = t(contador, 0, "Doccob");
        cliente.concob = t(contador, 0, "Concob");
    }
    return cliente;
}

// Fills what the contexts of all layouts have in common: installation, company, time, carrier and
// the installation's special shippers. The parameter is the base type, so the DOCCOB and CONEMB
// contexts pass as well and keep their own fields untouched. Errors of the three server trips go
// through to the caller.
void TForm_EdiExportar::leContexto(exporta::ContextoOcoren &ctx)
{
    const shell::TConfig &cfg = shell::Config();
    ctx.instalacao = cfg.NomeFantasia;
    ctx.razaoSocialDaEmpresa = cfg.RazaoSocial;
    // The time is the server's, so names and headers do not depend on the clock of the clerk's
    // machine. It is taken once per run, and whatever reads the context sees the same moment.
    ctx.agora = m_edi->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
    const data::DataPacket transp = linhasDaConsulta(
        m_edi, QStringLiteral("Select Emp.RazaoSocial, Fil.Cnpj From EMPRESA Emp, FILIAL Fil where Fil.Filial= :P0 and Emp.Empresa=Fil.Empresa"),
        {{"P0", cfg.Filial.trimmed()}});
    // Company name and Cnpj come from the branch of the session, not from the client. With no such
    // branch the carrier keeps its default values and the run goes on.
    if (!transp.rows.isEmpty())
        ctx.transportadora = {t(transp, 0, "RazaoSocial"), t(transp, 0, "Cnpj")};
    const data::DataPacket regras = linhasDaConsulta(m_edi, QStringLiteral("Select Regra, Cnpj from CnpjDaRegra"), {});
    QList<std::pair<QString, QString>> valores;
    for (int i = 0; i < regras.rows.size(); ++i)
        valores.append({t(regras, i, "Regra"), t(regras, i, "Cnpj")});
    ctx.particulares.le(valores);
}

// The closing steps shared by the exports that are confirmed: write the lines, commit, then tell
// the server. An empty return means success, and any other text is ready to be shown. The order
// matters: confirming first would leave documents marked as sent when the disk then fails.
QString TForm_EdiExportar::gravaEConfirma(const QString &tipo, const QString &caminho, const exporta::ArquivoEdi &conteudo,
                                          const QString &cliente, const QString &numero, bool reenvio, QProgressBar *barra)
{
    // A maximum of zero would turn the bar into Qt's busy indicator, so an empty set of records
    // counts as one step.
    barra->setMaximum(qMax(1, int(conteudo.linhas.size())));
    text::TextFileWriter w(caminho);
    for (int i = 0; i < conteudo.linhas.size(); ++i) {
        w.writeLine(conteudo.linhas[i]);
        barra->setValue(i + 1);
    }
    // On a failed commit the method returns before the server hears of the file, so the documents
    // stay as they were and the run can be repeated.
    if (!w.commit()) {
        barra->setValue(0);
        return u8("O arquivo %1 não pôde ser gravado: %2").arg(caminho, w.error());
    }
    // The keys go as one text with a line feed after each, the last included: two keys A and B
    // arrive as A, line feed, B, line feed. No keys at all go as an empty text, not as a lone line
    // feed.
    try {
        m_edi->appServer().call(QLatin1String(edi::server::MetodoConfirmaArquivoEdi),
                                {tipo, cliente, numero, conteudo.chaves.isEmpty() ? QString() : conteudo.chaves.join(u'\n') + u'\n',
                                 reenvio ? QStringLiteral("SIM") : QStringLiteral("NAO")});
    } catch (const data::RemoteError &e) {
        // The file is complete on disk but the server did not accept it, so it is removed. Leaving
        // it would let the clerk send a file whose number may be given again to the next one.
        QFile::remove(caminho);
        barra->setValue(0);
        return u8("O arquivo %1 foi descartado: %2").arg(caminho, e.message());
    }
    barra->setValue(0);
    return {};
}

// A cancelled run shows nothing, since the clerk has just closed the dialog. A written file and an
// empty selection are plain messages, while a refusal gets a warning icon.
void TForm_EdiExportar::mostra(const Resultado &r)
{
    if (r.estado == Resultado::Gravado || r.estado == Resultado::SemMovimento)
        ui::showMessage(r.mensagem);
    else if (r.estado == Resultado::Recusado)
        ui::messageBox(r.mensagem, {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
}

// Fills in the invoices, and on request the electronic key, of bills already selected. Bills are
// taken in runs of one branch, at most 500 at a time, each run with one or two queries over its
// range of control numbers. The list is changed in place and keeps its order. It does not depend
// on the screen: progress goes out through the function passed in, which may be empty.
void leNotasDosConhecimentos(remote::ConnectionBroker *broker, QList<exporta::ConhecimentoConemb> &conhecimentos, bool comChave,
                             const std::function<void(int)> &passo)
{
    constexpr int kPorVez = 500;
    // the selections come ordered by the bill's key, so a run of them lies within one range
    for (int inicio = 0; inicio < conhecimentos.size();) {
        // A run never crosses from one branch to another, because the query takes one branch and a
        // range of controls. For example, 1200 bills of one branch followed by 30 of the next give
        // runs of 500, 500, 200 and 30.
        const QString filial = conhecimentos[inicio].filialLancamento;
        int fim = inicio;
        QString primeiro = conhecimentos[inicio].controle, ultimo = primeiro;
        QHash<QString, int> posicao;
        // The first bill of a run always meets the three conditions, so the run holds at least one
        // and the outer loop cannot stand still.
        while (fim < conhecimentos.size() && fim - inicio < kPorVez && conhecimentos[fim].filialLancamento == filial) {
            const QString &c = conhecimentos[fim].controle;
            // The bounds are kept as the smallest and largest text seen, so the range covers the
            // run whatever the order inside it. The comparison is between texts, which agrees with
            // the order of numbers only when they have the same length.
            primeiro = qMin(primeiro, c);
            ultimo = qMax(ultimo, c);
            // Each control number points to its place in the full list, not in the run. Should a
            // number repeat within a run, the last place wins and gets the invoices; ExecutaManemb
            // therefore reduces its rows to one per bill before it calls.
            posicao.insert(c, fim);
            ++fim;
        }
        const QList<std::pair<const char *, QVariant>> faixa{{"FilialLancamento", filial}, {"ControleInicial", primeiro}, {"ControleFinal", ultimo}};
        const data::DataPacket notas = linhasDaConsulta(broker, QLatin1String(consulta::NotasDosConhecimentos), faixa);
        const int controleDaNota = notas.indexOf(QStringLiteral("Controle")), serie = notas.indexOf(QStringLiteral("SerieDaNota")),
                  numero = notas.indexOf(QStringLiteral("NotaFiscal"));
        // The range may bring invoices of bills that were not selected but lie between its bounds;
        // their control is not in the map and the row is passed over. The value is trimmed because
        // the controls in the list were trimmed by conhecimentosDaSelecao.
        for (const data::Row &r : notas.rows)
            if (const auto i = posicao.constFind(r.value(controleDaNota).toString().trimmed()); i != posicao.cend())
                conhecimentos[*i].notas.append({r.value(serie).toString(), r.value(numero).toString()});
        if (comChave) {
            const data::DataPacket chaves = linhasDaConsulta(broker, QLatin1String(consulta::ChavesDosConhecimentos), faixa);
            const int controle = chaves.indexOf(QStringLiteral("Controle")), dacte = chaves.indexOf(QStringLiteral("DACTE")),
                      protocolo = chaves.indexOf(QStringLiteral("NumeroDoProtocolo"));
            // The same range and the same map serve again. Should a bill have more than one row,
            // the last one read stays; a bill without a row keeps its empty key and protocol.
            for (const data::Row &r : chaves.rows)
                if (const auto i = posicao.constFind(r.value(controle).toString().trimmed()); i != posicao.cend()) {
                    conhecimentos[*i].dacte = r.value(dacte).toString().trimmed();
                    conhecimentos[*i].numeroDoProtocolo = r.value(protocolo).toString().trimmed();
                }
        }
        inicio = fim;
        // Reports the number of bills done from the start of the list, so the value grows to the
        // full size: 500, 1000, 1200, 1230 in the example above.
        if (passo)
            passo(fim);
    }
}

// The screen's form of the function above: it adds the bar and the wait window and goes back to
// the free function for the work. The edi:: in that call is needed, since the plain name would
// find this member.
void TForm_EdiExportar::leNotasDosConhecimentos(QList<exporta::ConhecimentoConemb> &conhecimentos, bool comChave, QProgressBar *barra)
{
    barra->setMaximum(qMax(1, int(conhecimentos.size())));
    shell::MostraProcessa(QStringLiteral("Lendo as notas fiscais dos conhecimentos. Aguarde..."), int(conhecimentos.size()));
    // Closes the wait window on leaving, also when a query throws, so the error message does not
    // appear behind it.
    const struct Fecha {
        ~Fecha() { shell::FechaProcessa(); }
    } fecha;
    edi::leNotasDosConhecimentos(m_edi, conhecimentos, comChave, [barra](int feitos) {
        barra->setValue(feitos);
        // Asked for again at each step instead of being kept, and tested, because events run
        // between the steps and the window may no longer be there.
        if (shell::TForm_Processa *w = shell::Form_Processa())
            w->setPosition(feitos);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    barra->setValue(0);
}

// Maps a CONEMB or MANEMB selection to bills, one per row and in the order of the select, without
// removing repeats. ExecutaManemb counts on that: it uses the position of a bill in this list as
// the number of its row in the packet.
QList<exporta::ConhecimentoConemb> conhecimentosDaSelecao(const data::DataPacket &sel)
{
    const auto coluna = [&](const char *nome) { return sel.indexOf(QLatin1String(nome)); };
    const int servico = coluna("Servico"), filialLancamento = coluna("FilialLancamento"), controle = coluna("Controle"),
              filialOrigem = coluna("FilialOrigem"), consignatario = coluna("CnpjConsignatario"), remetente = coluna("CnpjRemetente"),
              responsavel = coluna("CnpjResponsavelPeloFrete"), serie = coluna("SerieDoConhecimento"), numero = coluna("Conhecimento"),
              emissao = coluna("DataDeEmissao"), cifFob = coluna("CifFob"), classe = coluna("ClasseCfop"), cfop = coluna("Cfop");
    // These column numbers pair by position with the array of destinations inside the loop: entry
    // 3, for instance, is the ICMS rate in both. A new value must be added at the same place in
    // the two lists, as nothing else ties them together.
    const int valores[] = {coluna("Peso"),      coluna("FreteTotal"), coluna("FreteBaseDeCalculo"), coluna("FreteAliquotaIcms"),
                           coluna("FreteIcms"), coluna("FretePeso"),  coluna("FreteValor"),         coluna("FreteCat"),
                           coluna("FreteDespacho"), coluna("FreteGris"), coluna("FretePedagio")};
    QList<exporta::ConhecimentoConemb> lista;
    lista.reserve(sel.rows.size());
    for (const data::Row &r : sel.rows) {
        const auto tx = [&r](int i) { return r.value(i).toString(); };
        exporta::ConhecimentoConemb k;
        k.servico = tx(servico);
        // Branch and control are trimmed because they serve as keys: leNotasDosConhecimentos
        // compares them with trimmed values, and padding on one side would lose the invoices.
        k.filialLancamento = tx(filialLancamento).trimmed();
        k.controle = tx(controle).trimmed();
        k.filialOrigem = tx(filialOrigem);
        k.cnpjConsignatario = tx(consignatario).trimmed();
        k.cnpjRemetente = tx(remetente).trimmed();
        k.cnpjResponsavelPeloFrete = tx(responsavel).trimmed();
        k.serieDoConhecimento = tx(serie);
        k.conhecimento = tx(numero);
        k.dataDeEmissao = r.value(emissao).toDateTime().date();
        k.cifFob = tx(cifFob);
        k.classeCfop = tx(classe).trimmed();
        k.cfop = tx(cfop).trimmed();
        double *destino[] = {&k.peso,      &k.freteTotal, &k.freteBaseDeCalculo, &k.freteAliquotaIcms, &k.freteIcms,  &k.fretePeso,
                             &k.freteValor, &k.freteCat,  &k.freteDespacho,      &k.freteGris,         &k.fretePedagio};
        // The count comes from the list of columns, so the list of destinations must be at least
        // as long. A null value is written as zero.
        for (size_t i = 0; i < std::size(valores); ++i)
            *destino[i] = r.value(valores[i]).toDouble();
        lista.append(k);
    }
    return lista;
}

// The common run of CONEMB 3.1 and 4.0. The page gives its widgets, one function completes the
// context, and another reads the rest of the data and makes records and name. This method keeps
// the order: context, selection, records, dialog, file, confirmation. It shows its own messages
// and returns nothing, so it is for the clerk's use only, not for the batch.
void TForm_EdiExportar::executaConembDoRemetente(const PaginaDoConemb &p, const std::function<void(exporta::ContextoConemb &)> &versao,
                                                 const EscritaDoConemb &escreve)
{
    if (!ClientDataSet_Cliente->active() || ClientDataSet_Cliente->isEmpty())
        return;
    try {
        ClientDataSet_Cliente->checkBrowseMode();
    } catch (const data::DataSetError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    const bool reenvio = CheckBox_ReenviarDocumentos->isChecked();
    try {
        const exporta::ClienteEdi cliente = clienteAtual();
        exporta::ContextoConemb ctx;
        leContexto(ctx);
        ctx.numero = exporta::proximoNumero(cliente.conemb);
        ctx.porFatura = p.porFatura->isChecked() && !instalacao::zanquesa(shell::Config().NomeFantasia);
        // The four edits come in a fixed order: company, series, first invoice, last invoice.
        // selecaoConembDoRemetente reads them by the same positions, so the lists in
        // ExecutaConemb31 and ExecutaConemb40 must keep to it.
        ctx.faturaInicial = p.fatura.value(2)->text();
        ctx.faturaFinal = p.fatura.value(3)->text();
        // Called after the common fields are filled and before the selection, so the version's own
        // choices are in the context by the time the writer reads it.
        versao(ctx);
        const data::DataPacket sel = selecaoConembDoRemetente(cliente, ctx.porFatura, p.inicial->date(), p.final->date(), p.fatura);
        if (sel.rows.isEmpty()) {
            ui::showMessage(u8("Sem Movimento para este período..."));
            return;
        }
        // Disabled only once there is something to export, and given back by the guard on each way
        // out: a cancelled dialog, a refusal or an exception.
        p.executar->setEnabled(false);
        const struct Reativa {
            QPushButton *b;
            ~Reativa() { b->setEnabled(true); }
        } reativa{p.executar};
        // every record is made before a file is asked for: a value that does not fit stops here
        const auto [conteudo, proposto] = escreve(ctx, cliente, conhecimentosDaSelecao(sel));

        QFileDialog d(this);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.selectFile(os::dialogStartPath(proposto));
        if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return;
        // The extension is added to whatever name was chosen, without looking at its ending. The
        // proposed name comes from the layout's own function, and the dialog's answer is used from
        // here on.
        const QString caminho = QDir::toNativeSeparators(d.selectedFiles().first() + QStringLiteral(".TXT"));
        p.arquivo->setText(caminho);
        const QString erro = gravaEConfirma(QStringLiteral("CONEMB"), caminho, conteudo, cliente.cnpj, ctx.numero, reenvio, p.barra);
        if (!erro.isEmpty()) {
            ui::messageBox(erro, {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
            return;
        }
        ui::showMessage(QLatin1String(p.titulo) + QStringLiteral(" gerado! (") + caminho + u')');
    } catch (const exporta::ErroDoArquivoEdi &e) {
        ui::messageBox(e.mensagem, {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

void TForm_EdiExportar::ExecutaConemb31()
{
    // Names the page's widgets and the two steps that are its own. The context learns which
    // revision of the layout was chosen, and the writing step takes the bills by value because it
    // fills in their invoices before it makes the records.
    executaConembDoRemetente(
        {RadioButton_Fatura31, DateEdit_DataIni31, DateEdit_DataFim31, {Edit_Empresa31, Edit_Serie31, Edit_FaturaInicio31, Edit_FaturaFim31},
         Edit_NomeArqCon31, BitBtn_Conemb31, ProgressBar_Con31, "CONEMB 3.1"},
        [this](exporta::ContextoConemb &ctx) { ctx.revisada = RadioButton_VersaoRevisada->isChecked(); },
        [this](const exporta::ContextoConemb &ctx, const exporta::ClienteEdi &cliente, QList<exporta::ConhecimentoConemb> conhecimentos) {
            // Whether the key is needed is asked after ctx.revisada was set, so the answer can
            // depend on the revision.
            leNotasDosConhecimentos(conhecimentos, exporta::conemb31PrecisaDaChave(ctx, cliente), ProgressBar_Con31);
            return std::pair{exporta::escreveConemb31(ctx, cliente, conhecimentos), exporta::nomePropostoConemb31(ctx, cliente)};
        });
}

// Picks one of three selects with its parameters: the fixed one of one installation, the invoice
// range, or the period. The installation is tested first and wins over the invoice choice. The
// wait window covers only the query, and errors go through to executaConembDoRemetente.
data::DataPacket TForm_EdiExportar::selecaoConembDoRemetente(const exporta::ClienteEdi &cliente, bool porFatura, const QDate &inicial,
                                                             const QDate &final, const QList<QLineEdit *> &fatura)
{
    const QString naoEnviado = CheckBox_ReenviarDocumentos->isChecked() ? QStringLiteral("%%%") : QStringLiteral("NAO");
    // the period's last day whole, whatever hour a bill was issued at
    const QDateTime inicio(inicial, QTime(0, 0)), fim(final, QTime(23, 59, 59, 999));
    const QString semDestinatario = QStringLiteral("00.000.000/0000-00");
    // The period is the starting choice, so only the other two branches change the SQL. Each
    // branch must give exactly the parameter names its own select uses, which is why the lists are
    // kept separate although they look alike.
    const char *sql = consulta::Conemb31Periodo;
    QList<std::pair<const char *, QVariant>> params;
    if (instalacao::zanquesa(shell::Config().NomeFantasia)) {
        sql = consulta::Conemb31Zanquesa;
        params = {{"P0", cliente.cnpj}, {"P1", naoEnviado}, {"P2", QStringLiteral("CIF")}, {"DataIni", inicio}, {"DataFim", fim},
                  {"CodigoDoProduto", QStringLiteral("00001")}};
    } else if (porFatura) {
        sql = consulta::Conemb31Fatura;
        params = {{"CnpjRemetente", cliente.cnpj},
                  {"RegistroTransferido", naoEnviado},
                  {"CnpjDestinatario", semDestinatario},
                  {"SituacaoDaImpressaoDoCtrc", QStringLiteral("DOCUMENTO IMPRESSO")},
                  {"Empresa", fatura.value(0)->text().trimmed()},
                  {"SerieDaFatura", fatura.value(1)->text().trimmed()},
                  {"FaturaInicio", fatura.value(2)->text().trimmed()},
                  {"FaturaFinal", fatura.value(3)->text().trimmed()}};
    } else {
        params = {{"P0", cliente.cnpj}, {"P1", naoEnviado}, {"DataIni", inicio}, {"DataFim", fim}, {"CnpjDestinatario", semDestinatario}};
    }
    shell::MostraProcessa(QStringLiteral("Selecionando Registros. Aguarde..."));
    // Declared after the window is opened, it closes it when the function returns and also when
    // the query throws, before the message of the error is shown.
    const struct Fecha {
        ~Fecha() { shell::FechaProcessa(); }
    } fecha;
    return linhasDaConsulta(m_edi, QLatin1String(sql), params);
}

// Adds to each bill what only the 4.0 layout needs: the tax substitution mark, the shipping list
// of each invoice and the consignee. The invoices must have been read already, since their numbers
// are the key of one of the queries. The bills come back as new structures in the same order, and
// the list passed in is not changed.
QList<exporta::ConhecimentoConemb40> leConhecimentosDoConemb40(remote::ConnectionBroker *broker,
                                                               const QList<exporta::ConhecimentoConemb> &conhecimentos,
                                                               const std::function<void(int)> &passo)
{
    QList<exporta::ConhecimentoConemb40> out;
    out.reserve(conhecimentos.size());
    // Consignees repeat from bill to bill, so each Cnpj is asked for once. An unknown one is kept
    // as none and is not asked for again.
    QHash<QString, std::optional<exporta::DestinatarioManemb>> consignatarios;
    for (const exporta::ConhecimentoConemb &k : conhecimentos) {
        exporta::ConhecimentoConemb40 x{k, false, std::nullopt};
        const QList<std::pair<const char *, QVariant>> chave{{"FilialLancamento", k.filialLancamento}, {"Controle", k.controle}};
        QList<std::pair<const char *, QVariant>> obs = chave;
        // The select takes three fixed texts as separate parameters, and a row that comes back is
        // the whole answer: its content is not read, only whether there is one.
        for (int i = 0; i < 3; ++i)
            obs.append({i == 0 ? "Obs1" : i == 1 ? "Obs2" : "Obs3", QLatin1String(exporta::kObservacoesDeSubstituicao[i])});
        x.substituicaoTributaria = !linhasDaConsulta(broker, QLatin1String(consulta::SubstituicaoDoConhecimento), obs).rows.isEmpty();

        // only the ten invoices the record lists; the first row of a number is its latest file's
        if (!k.notas.isEmpty()) {
            static const char *const kNumeros[] = {"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7", "N8", "N9"};
            static const char *const kLargos[] = {"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9"};
            QList<std::pair<const char *, QVariant>> p{{"CnpjRemetente", k.cnpjRemetente.trimmed()}};
            for (int i = 0; i < 10; ++i) {
                // The query has ten places to fill, so the last invoice repeats when there are
                // fewer: with three invoices the positions are 0, 1, 2 and then 2 seven times
                // over. Repeats do not change which rows match. The number goes twice, trimmed and
                // padded to eight characters, so 12345 is also sought as 12345 with three blanks.
                const QString n = k.notas.value(qMin(i, int(k.notas.size()) - 1)).notaFiscal.trimmed();
                p.append({kNumeros[i], n});
                p.append({kLargos[i], n.leftJustified(8, u' ')});
            }
            const data::DataPacket r = linhasDaConsulta(broker, QLatin1String(consulta::RomaneiosDasNotas), p);
            QHash<QString, QString> romaneio;
            // Only the first row of a number is kept, and later ones are passed over. The order of
            // the select thus decides which shipping list is used, and a change to it changes the
            // file.
            for (const data::Row &linha : r.rows)
                if (const QString n = linha.value(0).toString().trimmed(); !romaneio.contains(n))
                    romaneio.insert(n, linha.value(1).toString());
            // All the invoices of the bill are gone through, but only numbers that were among the
            // ten asked for can be found. The others get an empty text.
            for (exporta::NotaDoConhecimento &n : x.conhecimento.notas)
                n.romaneio = romaneio.value(n.notaFiscal.trimmed());
        }

        const QString cnpj = k.cnpjConsignatario.trimmed();
        auto c = consignatarios.find(cnpj);
        if (c == consignatarios.end()) {
            std::optional<exporta::DestinatarioManemb> d;
            // A blank Cnpj is not sent to the server; it goes into the cache as none, so further
            // bills without a consignee skip this part too.
            if (!cnpj.isEmpty()) {
                const data::DataPacket r = linhasDaConsulta(broker, QLatin1String(consulta::ConsignatarioDoConhecimento),
                                                            {{"Tipo", QStringLiteral("TELEFONE COMERCIAL")}, {"Cnpj", cnpj}});
                if (!r.rows.isEmpty()) {
                    const data::Row &l = r.rows.first();
                    const auto tx = [&l](int i) { return l.value(i).toString(); };
                    // The columns are read by position here, not by name, so the order of the
                    // select and the order of the members of DestinatarioManemb must stay the same
                    // for all eleven.
                    d = exporta::DestinatarioManemb{tx(0), tx(1), tx(2), tx(3), tx(4), tx(5), tx(6), tx(7), tx(8), tx(9), tx(10)};
                }
            }
            // The returned iterator is used at once, in the next statement, and looked up afresh
            // for the following bill, so a later insertion that rearranges the table cannot spoil
            // it.
            c = consignatarios.insert(cnpj, d);
        }
        x.consignatario = *c;
        out.append(x);
        if (passo)
            passo(int(out.size()));
    }
    return out;
}

// Like 3.1, but with nothing of its own to add to the context and with one more reading stage
// between the invoices and the records.
void TForm_EdiExportar::ExecutaConemb40()
{
    executaConembDoRemetente(
        {RadioButton_Fatura40, DateEdit_IniConemb40, DateEdit_FimConemb40, {Edit_Emrpresa40, Edit_Serie40, Edit_FaturaInicial40, Edit_FaturaFinal40},
         Edit_Conemb40, BitBtn_Conemb40, ProgressBar_Conemb40, "CONEMB 4.0"},
        [](exporta::ContextoConemb &) {},
        [this](const exporta::ContextoConemb &ctx, const exporta::ClienteEdi &cliente, QList<exporta::ConhecimentoConemb> conhecimentos) {
            // The first stage opens and closes its own wait window and leaves the bar at zero.
            // Only then does the second stage open another and set the bar's maximum again, so the
            // two never overlap.
            leNotasDosConhecimentos(conhecimentos, false, ProgressBar_Conemb40);
            ProgressBar_Conemb40->setMaximum(qMax(1, int(conhecimentos.size())));
            shell::MostraProcessa(QStringLiteral("Lendo os conhecimentos. Aguarde..."), int(conhecimentos.size()));
            const struct Fecha {
                ~Fecha() { shell::FechaProcessa(); }
            } fecha;
            const QList<exporta::ConhecimentoConemb40> lidos = leConhecimentosDoConemb40(m_edi, conhecimentos, [this](int feitos) {
                ProgressBar_Conemb40->setValue(feitos);
                if (shell::TForm_Processa *w = shell::Form_Processa())
                    w->setPosition(feitos);
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            });
            ProgressBar_Conemb40->setValue(0);
            return std::pair{exporta::escreveConemb40(ctx, cliente, lidos), exporta::nomePropostoConemb40(ctx, cliente)};
        });
}

// Writes the bills of one manifest of the session's branch. The number is proposed from the CONEMB
// counter, but unlike the other exports this one does not pass through gravaEConfirma, so the
// server is told nothing and the counter is not advanced here.
void TForm_EdiExportar::ExecutaManemb()
{
    if (!ClientDataSet_Cliente->active() || ClientDataSet_Cliente->isEmpty())
        return;
    try {
        ClientDataSet_Cliente->checkBrowseMode();
    } catch (const data::DataSetError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    try {
        const exporta::ClienteEdi cliente = clienteAtual();
        // The two telephone kinds are parameters of the select, and each may give a row of its own
        // for the same bill. The loop below reduces them to one.
        const data::DataPacket sel = linhasDaConsulta(m_edi, QLatin1String(consulta::ConhecimentosDoManemb),
                                                      {{"Filial", shell::Config().Filial.trimmed()},
                                                       {"Manifesto", Edit_Manifesto->text().trimmed()},
                                                       {"Comercial", QStringLiteral("TELEFONE COMERCIAL")},
                                                       {"Coleta", QStringLiteral("TELEFONE DE COLETA")}});
        if (sel.rows.isEmpty()) {
            ui::messageBox(u8("Nenhum manifesto encontrado para sua Filial..."), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
            return;
        }
        exporta::ContextoConemb ctx;
        leContexto(ctx);
        ctx.numero = exporta::proximoNumero(cliente.conemb);
        const QList<exporta::ConhecimentoConemb> conhecimentos = conhecimentosDaSelecao(sel);
        // One row per bill, with the recipient's business telephone, else its pickup one: the
        // join repeats a bill for each, which would write and count it twice.
        const int tipoDeContato = sel.indexOf(QStringLiteral("TipoDeContato"));
        QList<exporta::ConhecimentoConemb> unicos;
        // Two lists side by side: unicos holds each bill once, and linhaDoUnico the row of the
        // packet its recipient will be read from. The map leads from the bill's key to the
        // position in both, so they must always grow together.
        QList<int> linhaDoUnico;
        QHash<QString, int> onde;
        for (int i = 0; i < conhecimentos.size(); ++i) {
            const exporta::ConhecimentoConemb &k = conhecimentos[i];
            // A row without a control number belongs to a manifest with no bills, so it is not
            // counted as one.
            if (k.controle.isEmpty())
                continue;
            const bool comercial = sel.rows[i].value(tipoDeContato).toString().trimmed() == QLatin1String("TELEFONE COMERCIAL");
            if (const auto u = onde.constFind(k.chave()); u != onde.cend()) {
                // The first row of a bill is kept until one with the business telephone turns up,
                // and that one then stays. Rows with pickup then business point to the second;
                // business then pickup stay with the first. Only the row number changes, not the
                // bill.
                if (comercial && sel.rows[linhaDoUnico[*u]].value(tipoDeContato).toString().trimmed() != QLatin1String("TELEFONE COMERCIAL"))
                    linhaDoUnico[*u] = i;
                continue;
            }
            onde.insert(k.chave(), int(unicos.size()));
            unicos << k;
            linhaDoUnico << i;
        }
        // a manifest without bills has nothing to send: not written as a record of blanks
        if (unicos.isEmpty()) {
            ui::messageBox(u8("Nenhum manifesto encontrado para sua Filial..."), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
            return;
        }
        // Called on the reduced list, since reading by control number needs each bill to appear
        // once.
        leNotasDosConhecimentos(unicos, false, ProgressBar_Manifesto);
        const auto coluna = [&](const char *nome) { return sel.indexOf(QLatin1String(nome)); };
        const int razao = coluna("RazaoSocial"), cnpj = coluna("CnpjDestinatario"), inscricao = coluna("Inscricao"), tipo = coluna("TipoDeEndereco"),
                  endereco = coluna("Endereco"), numero = coluna("Numero"), bairro = coluna("Bairro"), cidade = coluna("Cidade"), cep = coluna("Cep"),
                  uf = coluna("Uf"), contato = coluna("Contato");
        QList<exporta::LinhaDoManemb> linhas;
        for (int u = 0; u < unicos.size(); ++u) {
            // The recipient comes from the chosen row, which may be a later one than the row the
            // bill itself was taken from. The braces fill the recipient by position, so the order
            // of the columns here is that of the structure.
            const data::Row &r = sel.rows[linhaDoUnico[u]];
            const auto tx = [&r](int c) { return r.value(c).toString(); };
            linhas << exporta::LinhaDoManemb{unicos[u], {tx(razao), tx(cnpj), tx(inscricao), tx(tipo), tx(endereco), tx(numero), tx(bairro),
                                                          tx(cidade), tx(cep), tx(uf), tx(contato)}};
        }
        // every record is made before a file is asked for: a value that does not fit stops here
        const exporta::ArquivoEdi conteudo = exporta::escreveManemb31(ctx, cliente, linhas);
        QFileDialog d(this);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.selectFile(os::dialogStartPath(exporta::nomePropostoManemb31(ctx)));
        if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return;
        const QString caminho = QDir::toNativeSeparators(d.selectedFiles().first() + QStringLiteral(".TXT"));
        ProgressBar_Manifesto->setMaximum(qMax(1, int(conteudo.linhas.size())));
        text::TextFileWriter w(caminho);
        for (int i = 0; i < conteudo.linhas.size(); ++i) {
            w.writeLine(conteudo.linhas[i]);
            ProgressBar_Manifesto->setValue(i + 1);
        }
        ProgressBar_Manifesto->setValue(0);
        // nothing is numbered or flagged: the manifest may be written again
        if (!w.commit()) {
            ui::messageBox(u8("O arquivo %1 não pôde ser gravado: %2").arg(caminho, w.error()), {}, ui::MessageButtons::Ok,
                           ui::MessageIcon::Warning);
            return;
        }
        // The path is shown only after the commit, so here the field never names a file that could
        // not be written.
        Edit_ArqManifesto->setText(caminho);
        ui::messageBox(QStringLiteral("MANEMB 3.1 gerado! (") + caminho + u')', {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
    } catch (const exporta::ErroDoArquivoEdi &e) {
        ui::messageBox(e.mensagem, {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

// Turns the folder registered for a client into one under the installation, or gives an empty text
// with the reason. Each test refuses with its own message, and recusa may be null when the reason
// is not wanted. It only looks at the text and does not create or open the folder; that is left to
// ExecutaTodosClientes.
QString pastaDoLote(const QString &diretorio, QString *recusa)
{
    const QString d = diretorio.trimmed();
    const auto recusada = [&](const char *porque) {
        if (recusa)
            *recusa = QString::fromUtf8(porque);
        return QString();
    };
    if (d.isEmpty())
        return recusada("Diretório não informado no cadastro do cliente EDI");
    for (const QChar c : d)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return recusada("O diretório do cliente EDI contém caracteres de controle");
    // Both kinds of slash separate, and only a whole part equal to two dots refuses the path:
    // C:\EDI\..\X is turned down, while a folder called A..B is not.
    const QStringList partes = d.split(QRegularExpression(QStringLiteral("[\\\\/]")));
    if (partes.contains(QStringLiteral("..")))
        return recusada("O diretório do cliente EDI não pode subir de pasta (\"..\")");
    // Accepted are a drive letter, colon and slash, or a leading slash of either kind. C:\EDI
    // passes, while C:EDI and EDI\SAIDA do not, as both would depend on the current folder. The
    // length is tested first so that the third character exists when it is read.
    const bool absoluto = (d.size() >= 3 && d[0].isLetter() && d[1] == u':' && (d[2] == u'\\' || d[2] == u'/')) || d.startsWith(u'/') ||
                          d.startsWith(u'\\');
    if (!absoluto)
        return recusada("O diretório do cliente EDI deve ser um caminho completo");
    // The separator at the end is needed because ExecutaTodosClientes appends the file name
    // straight to the folder. C:\EDI becomes C:\EDI\, and a path that already ends in one is left
    // as it is.
    const QString comSeparador = d.endsWith(u'\\') || d.endsWith(u'/') ? d : d + u'\\';
    const std::optional<QString> aqui = os::installationPath(comSeparador);
    if (!aqui)
        return recusada("O diretório do cliente EDI fica fora da pasta da instalação");
    return *aqui;
}

// Goes through the clients from first to last and exports the layout of the tab open at the start:
// CONEMB 3.0A or OCOREN 3.0A. On any other tab it only checks, and if need be creates, the
// folders. Outcomes are gathered into one list shown at the end, and a refused client does not
// stop the following ones. The dataset ends past the last client unless the run was interrupted.
void TForm_EdiExportar::ExecutaTodosClientes()
{
    if (!clientePronto(*ClientDataSet_Cliente))
        return;
    // the page chosen now holds for the whole run, whatever the clerk opens meanwhile
    const QString pagina = PageControl->currentWidget()->objectName();
    const bool conemb = pagina == QLatin1String("TabSheet_Conemb"), ocoren = pagina == QLatin1String("TabSheet_Ocoren");
    // The special shippers are read once for the whole run through a temporary context, of which
    // only this part is kept.
    const instalacao::EmbarcadoresParticulares particulares = [this] {
        exporta::ContextoOcoren ctx;
        leContexto(ctx);
        return ctx.particulares;
    }();
    // each file under the generated name, the server's time taken again for every path
    const auto caminho = [this](const QString &pasta, const char *prefixo) {
        // The name is a prefix and the server's time down to the second, so the prefix is what
        // tells apart two files made for one client within the same second.
        const QDateTime agora = m_edi->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
        return QDir::toNativeSeparators(pasta + QLatin1String(prefixo) + agora.toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".Txt"));
    };
    Button_ExecutarTodos->setEnabled(false);
    const struct Reativa {
        QPushButton *b;
        ~Reativa() { b->setEnabled(true); }
    } reativa{Button_ExecutarTodos};
    data::ClientDataSet &clientes = *ClientDataSet_Cliente;
    ProgressBar_Lote->setMaximum(qMax(1, clientes.recordCount()));
    QStringList resumo;
    int posicao = 0;
    bool interrompido = false;
    // Moving the dataset is what selects the client: the export methods take it from the current
    // row through clienteAtual. Events let through below exclude user input, so a click cannot
    // move the row between reading the folder and writing the file.
    for (clientes.first(); !clientes.eof(); clientes.next()) {
        ++posicao;
        MostraCliente();
        const QString cnpj = clientes.fieldByName(QStringLiteral("Cnpj"))->asString().trimmed();
        QString recusa;
        const QString pasta = pastaDoLote(clientes.fieldByName(QStringLiteral("Diretorio"))->asString(), &recusa);
        // A client without a usable folder is noted with the reason and skipped, and the run goes
        // on to the next. A folder that is valid but missing is treated differently below.
        if (pasta.isEmpty()) {
            resumo << cnpj + QStringLiteral(": ") + recusa;
            continue;
        }
        const QString mostrada = QDir::toNativeSeparators(pasta);
        if (!QDir(pasta).exists()) {
            // The clerk may have the folder made, but only its last level: with a missing parent
            // mkdir fails. The second test then finds it absent, as it does when the answer is no,
            // and the whole run stops there instead of asking again for each client.
            if (ui::messageBox(mostrada + u'\r' + u8("O diretório não existe. Deseja criá-lo ?"), {}, ui::MessageButtons::YesNo,
                               ui::MessageIcon::Warning) == ui::MessageResult::Yes)
                QDir().mkdir(pasta);
            if (!QDir(pasta).exists()) {
                ui::messageBox(mostrada + u'\r' + u8("O diretório não existe."), {}, ui::MessageButtons::Ok, ui::MessageIcon::Warning);
                interrompido = true;
                break;
            }
        }
        QList<std::pair<QString, Resultado>> feitos;
        if (conemb) {
            // These shippers get two files, one with FOB chosen and one with no choice at all,
            // while the others get a single CIF file. The choice goes through the combo box
            // because exportaConemb30 reads it there, so it must be set before each call. The
            // second path is asked for only after the first file is done.
            if (particulares.eh(u'S', cnpj)) {
                ComboBox_CIFFOB->setCurrentIndex(1);
                feitos.append({QStringLiteral("CONEMB FOB"), exportaConemb30(caminho(pasta, "FDRLCONS"))});
                ComboBox_CIFFOB->setCurrentIndex(-1);
                feitos.append({QStringLiteral("CONEMB"), exportaConemb30(caminho(pasta, "FDRLCONE"))});
            } else {
                ComboBox_CIFFOB->setCurrentIndex(0);
                feitos.append({QStringLiteral("CONEMB"), exportaConemb30(caminho(pasta, "CONEMBFDRL"))});
            }
        } else if (ocoren) {
            // False means version 3.0A, and the path keeps the dialog away. The invoice box and
            // the resend box of the screen still count, for every client of the run.
            feitos.append({QStringLiteral("OCOREN"), exportaOcoren(false, caminho(pasta, "FDRLOCO"))});
        } else {
            // On the tabs without a batch export the client still gets a line, which says that the
            // folder was checked.
            resumo << cnpj + QStringLiteral(": ") + u8("diretório %1 verificado").arg(mostrada);
        }
        // The message of a written file already names the layout and the path, so it is used
        // alone. An empty selection is summed up under the layout's name, and what remains is
        // shown as refused together with its reason.
        for (const auto &[tipo, r] : feitos)
            resumo << cnpj + QStringLiteral(": ") +
                          (r.estado == Resultado::SemMovimento ? tipo + QStringLiteral(" sem movimento")
                           : r.estado == Resultado::Gravado    ? r.mensagem
                                                               : tipo + QStringLiteral(" recusado: ") + r.mensagem);
        ProgressBar_Lote->setValue(posicao);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    ProgressBar_Lote->setValue(0);
    // Added after the clients done so far, so the summary shows both how far the run got and that
    // it did not reach the end.
    if (interrompido)
        resumo << u8("Execução interrompida: os clientes seguintes não foram processados.");
    if (!resumo.isEmpty())
        ui::messageBox(u8("Execução em lote concluída.\r") + resumo.join(u'\r'), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
}

// Keys go through the toolbar actions instead of repeating their code, so a key and its button do
// the same. What is not handled here goes to QWidget, which lets the parent have it.
void TForm_EdiExportar::keyPressEvent(QKeyEvent *e)
{
    // Finds the action by the object name given in the constructor; an unknown name does nothing.
    // Trigger respects a disabled action, so a key cannot get past a button that is switched off.
    const auto aciona = [this](const char *nome) {
        if (auto *a = findChild<QAction *>(QLatin1String(nome)))
            a->trigger();
    };
    if (e->key() == Qt::Key_Escape)
        close();
    else if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier))
        shell::CapturaTela(this);
    else if (e->key() == Qt::Key_F1)
        aciona("dxBarButton_Ajuda");
    else if (e->key() == Qt::Key_F5)
        aciona("dxBarButton_Novo");
    else if (e->key() == Qt::Key_F6)
        aciona("dxBarButton_Confirmar");
    else if (e->key() == Qt::Key_F7)
        aciona("dxBarButton_Cancelar");
    else if (e->key() == Qt::Key_F8)
        aciona("dxBarButton_Deletar");
    else
        QWidget::keyPressEvent(e);
}

}  // namespace cv::edi
