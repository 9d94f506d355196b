/*
 * One screen writes a client's delivery lists as 80-column text records and prints a protocol from
 * such a file. Executar asks for a path, selects the lists and writes one registroDaRelacao per
 * list; Imprimir reads the file back and passes its lines to imprimeProtocoloPortoSeguro. The two
 * sides meet only in the column positions of the record, so a change to one has to be made in the
 * other. Edit_Arquivo carries the path from writing to printing. ClientDataSet_Geral serves
 * several short lookups in turn, each closing it once its rows are read.
 */
#include "exports/insurers/RelacaoPortoSeguro.h"

#include "exports/insurers/ConsultasDasSeguradoras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace cv::exports::seguradoras {

namespace {

using frame::ErroDaExportacao;
using frame::ExecucaoDaExportacao;

// Brings a value to a fixed width: cut first, then filled with blanks on the right, so that a
// short or empty value does not move the columns after it.
QString campo(const QString &v, int largura) { return shell::EspacosADireita(v.left(largura), largura); }

frame::DeclaracaoDaExportacao declaracaoRe(const QDate &hoje)
{
    frame::DeclaracaoDaExportacao d;
    d.nome = QStringLiteral("Form_VastrelPortoSeguro");
    d.legenda = QString::fromUtf8("Transferência de (RE) para Porto Seguro");
    // The frame's own branch choice is switched off because the constructor builds ComboBox_Filial
    // itself, with its own query and item format.
    d.comFilial = false;
    d.comFator = false;
    d.rotuloDaQuantidade.clear();
    // The order counts: the constructor takes the first button as the print button.
    d.relatorios = {QStringLiteral("Imprimir Protocolo    "), QStringLiteral("Pesquisar     ")};
    frame::ArquivoDaTela a;
    a.edit = "Edit_Arquivo";
    a.botao = "SpeedButton_Arquivo";
    a.rotulo = QStringLiteral("Arquivo");
    d.arquivos = {a};
    d.hoje = hoje;
    return d;
}

// A path the user chose in a dialog, placed by the installation's rule; empty when it lies outside.
QString noComputador(const QString &escolhido)
{
    return frame::caminhoDoArquivo(QDir::toNativeSeparators(escolhido)).value_or(QString());
}

}  // namespace

QString registroDaRelacao(const RelacaoPortoSeguro &r, const QString &ufDaFilial, const QString &cnpjDaFilial)
{
    // 18 digits without a point, the last two being cents. The point is put back below: digits
    // ending in 123456 end in 1234.56 in the record.
    const QString digitos = shell::ValorSemPonto(18, 2, r.valor);
    const QString uf = campo(ufDaFilial, 2);
    // Columns, counted from 1: number 2-7, state twice 11-14, date 16-23, whole amount 25-40,
    // point 41, cents 42-43, plate 44-50, branch document 64-77, closing 001 at 78-80. The number
    // skips its first two characters, so AB123456 gives 123456; the plate skips its fourth, so
    // ABC-1234 gives ABC1234. The emission date must be valid: an invalid QDate writes nothing and
    // pulls all later columns 8 places left.
    return u'3' + campo(r.relacao.mid(2, 6), 6) + u'U' + QStringLiteral("  ") + uf + uf + u'1' + r.emissao.toString(QStringLiteral("yyyyMMdd")) +
           u'1' + digitos.left(digitos.size() - 2) + u'.' + digitos.right(2) + campo(r.placa.left(3), 3) + campo(r.placa.mid(4, 4), 4) +
           QString(13, u' ') + campo(shell::DesformataDocumento(cnpjDaFilial), 14) + QStringLiteral("001");
}

void imprimeProtocoloPortoSeguro(print::TextJob &job, const QString &dataHora, const QStringList &linhas)
{
    const QString regua(79, u'-');
    int pagina = 0;
    // Starts each page. The first one needs no newPage, which is why pagina is tested before it is
    // raised.
    const auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, dataHora);
        job.printCentered(1, 40, QStringLiteral("PROTOCOLO DE ARQUIVO GERADO PORTO SEGURO"));
        job.printRight(1, 80, QStringLiteral("Pagina: %1").arg(pagina), print::RightEdge::EndsAt);
        job.print(2, 1, regua);
        job.print(3, 1, QStringLiteral("NUMERO RE    DATA EMISSAO     PLACA DO VEICULO                VALOR TOTAL DA RE"));
        job.print(4, 1, regua);
    };
    cabecalho();
    // Rows 1 to 4 hold the heading and 5 stays blank.
    int linha = 6;
    double total = 0;
    // the 1-based characters of the record as the layout names them
    const auto em = [](const QString &l, int de, int ate) { return l.mid(de - 1, ate - de + 1); };
    for (const QString &l : linhas) {
        // Rows 6 to 60 give 55 records a page, so the 56th opens page two. The test stands before
        // the printing, so a file of exactly 55 gets no empty second page.
        if (linha > 60) {
            cabecalho();
            linha = 6;
        }
        bool ok = false;
        // Joins columns 25-40 and 42-43, stepping over the point at 41, and reads the result as
        // cents: 1234 and 56 become 123456, then 1234.56. 18 digits still fit a qint64. Text that
        // is no number counts as 0, but its row is printed all the same.
        const qint64 centavos = (em(l, 25, 40) + em(l, 42, 43)).toLongLong(&ok);
        const double valor = ok ? double(centavos) / 100.0 : 0.0;
        job.print(linha, 2, em(l, 2, 7));
        // The record holds year, month and day in that order; the pieces are picked in reverse to
        // print day/month/year.
        job.print(linha, 15, em(l, 22, 23) + u'/' + em(l, 20, 21) + u'/' + em(l, 16, 19));
        job.print(linha, 35, em(l, 44, 46) + u'-' + em(l, 47, 50));
        job.printNumber(linha, 70, QStringLiteral("###,##0.00"), valor);
        // Rounded after each addition, so that binary remainders of the cents do not pile up over
        // a long file.
        total = text::roundMoney(total + valor);
        ++linha;
    }
    // After a full page linha is 61, which puts the total on row 63, still inside the 66 rows the
    // caller sets up. No page break is needed here.
    job.print(linha + 1, 1, regua);
    job.print(linha + 2, 1, QStringLiteral("TOTAL"));
    job.printNumber(linha + 2, 70, QStringLiteral("###,##0.00"), total);
}

TForm_VastrelPortoSeguro::TForm_VastrelPortoSeguro(remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje)
    : TelaDeExportacao(declaracaoRe(hoje), operacional, parent)
{
    // The parameter operacional hides the method of that name, hence this->.
    ClientDataSet_Relacao = registers::novoDataSet(this, "ClientDataSet_Relacao", this->operacional(), QStringLiteral("DataSetProvider_Geral"));
    // The client search is held in a member, so another function can take its place;
    // Button_LocalizarClick treats an unset one like a search without a choice.
    consultaCliente = [] { return shell::ConsultaClienteBasica(QString(), QString(), QString()); };
    // value(0) yields null for an empty list and the next line uses the pointer, so declaracaoRe
    // must keep at least one report.
    dxBarButton_Imprimir = botoesDeRelatorio.value(0);
    dxBarButton_Imprimir->setObjectName(QStringLiteral("dxBarButton_Imprimir"));
    // "Pesquisar" sits on the toolbar without an action
    for (QPushButton *b : botoesDeRelatorio)
        b->setVisible(true);
    // BitBtn_ok starts the run on this screen, so the frame's own button is hidden.
    Gerar->setVisible(false);
    Edit_QtdeRegistros->setVisible(false);
    if (QPushButton *b = findChild<QPushButton *>(QStringLiteral("SpeedButton_Arquivo")))
        b->setVisible(false);
    // The path comes from the save dialog in BitBtn_okClick and is not typed.
    edit("Edit_Arquivo")->setReadOnly(true);
    for (QLabel *l : findChildren<QLabel *>())
        if (l->text() == QString::fromUtf8("Período de"))
            l->setText(QString::fromUtf8("Período"));
    DateTimePicker_Fim->setObjectName(QStringLiteral("DateTimePicker_Final"));

    auto *linhaFilial = new QHBoxLayout;
    linhaFilial->addWidget(new QLabel(QStringLiteral("Filial"), this));
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    ComboBox_Filial->setMinimumWidth(140);
    linhaFilial->addWidget(ComboBox_Filial);
    linhaFilial->addStretch(1);
    opcoes()->addLayout(linhaFilial);
    auto *linhaCliente = new QHBoxLayout;
    linhaCliente->addWidget(new QLabel(QStringLiteral("CLiente"), this));
    DBEdit_RazaoSocial = new QLineEdit(this);
    DBEdit_RazaoSocial->setObjectName(QStringLiteral("DBEdit_RazaoSocial"));
    DBEdit_Cnpj = new QLineEdit(this);
    DBEdit_Cnpj->setObjectName(QStringLiteral("DBEdit_Cnpj"));
    for (QLineEdit *e : {DBEdit_RazaoSocial, DBEdit_Cnpj})
        e->setReadOnly(true);
    Button_Localizar = registers::novoBotao(this, "Button_Localizar", QStringLiteral("Localizar"));
    linhaCliente->addWidget(DBEdit_RazaoSocial, 2);
    linhaCliente->addWidget(DBEdit_Cnpj, 1);
    linhaCliente->addWidget(Button_Localizar);
    opcoes()->addLayout(linhaCliente);
    BitBtn_ok = registers::novoBotao(this, "BitBtn_ok", QStringLiteral("Executar"));
    opcoes()->addWidget(BitBtn_ok, 0, Qt::AlignRight);

    connect(Button_Localizar, &QPushButton::clicked, this, &TForm_VastrelPortoSeguro::Button_LocalizarClick);
    connect(BitBtn_ok, &QPushButton::clicked, this, &TForm_VastrelPortoSeguro::BitBtn_okClick);
    connect(dxBarButton_Imprimir, &QPushButton::clicked, this, &TForm_VastrelPortoSeguro::dxBarButton_ImprimirClick);

    // the branches as code, two blanks and sigla, on the session's branch
    try {
        // Needs the combo box created above. A remote error is shown and the constructor goes on,
        // leaving the screen open with whatever branches were added before it.
        frame::abreSelecao(ClientDataSet_Geral, consulta::FiliaisDaRelacaoPortoSeguro, {consulta::texto("Sigla", QStringLiteral("F/ROTA"))});
        for (ClientDataSet_Geral->first(); !ClientDataSet_Geral->eof(); ClientDataSet_Geral->next())
            ComboBox_Filial->addItem(ClientDataSet_Geral->fieldByName(QStringLiteral("Filial"))->asString().trimmed() + QStringLiteral("  ") +
                                     ClientDataSet_Geral->fieldByName(QStringLiteral("Sigla"))->asString().trimmed());
        ClientDataSet_Geral->close();
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
    const QString sessao = shell::Config().Filial.trimmed();
    int posicao = -1;
    // The two blanks are part of the comparison, so session branch 1 finds "1  ABC" but not "12
    // ABC". The first match wins. With no session branch or no match the position stays -1 and
    // nothing is selected.
    for (int i = 0; i < ComboBox_Filial->count() && posicao < 0 && !sessao.isEmpty(); ++i)
        if (ComboBox_Filial->itemText(i).startsWith(sessao + QStringLiteral("  ")))
            posicao = i;
    ComboBox_Filial->setCurrentIndex(posicao);
}

QString TForm_VastrelPortoSeguro::nomeProposto(const QDateTime &agora)
{
    // Day, month, hour and minute: the 7th of May at 14:05 gives RE07051405.TXT. Two proposals
    // within the same minute are equal. The RE prefix is what the first filter of the print dialog
    // looks for.
    return QStringLiteral("RE") + agora.toString(QStringLiteral("ddMM")) + agora.toString(QStringLiteral("hhmm")) + QStringLiteral(".TXT");
}

void TForm_VastrelPortoSeguro::Button_LocalizarClick()
{
    // A blank answer leaves the client chosen earlier in place, and so does a document the query
    // below does not find.
    const QString cnpj = consultaCliente ? consultaCliente() : QString();
    if (cnpj.trimmed().isEmpty())
        return;
    try {
        frame::abreSelecao(ClientDataSet_Geral, consulta::ClienteDaRelacaoPortoSeguro, {consulta::texto("Cnpj", cnpj)});
        if (!ClientDataSet_Geral->isEmpty()) {
            DBEdit_RazaoSocial->setText(ClientDataSet_Geral->fieldByName(QStringLiteral("RazaoSocial"))->asString().trimmed());
            DBEdit_Cnpj->setText(ClientDataSet_Geral->fieldByName(QStringLiteral("Cnpj"))->asString().trimmed());
        }
        ClientDataSet_Geral->close();
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

void TForm_VastrelPortoSeguro::BitBtn_okClick()
{
    // Checked before the dialog, so that no path is asked for while there is no client. The copy
    // is what the query uses later.
    const QString cliente = DBEdit_Cnpj->text().trimmed();
    if (cliente.isEmpty()) {
        ui::messageBox(QStringLiteral("Informe o Cliente"), {}, ui::MessageButtons::Ok, ui::MessageIcon::Information);
        return;
    }
    QFileDialog d(this);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(QStringLiteral("Arquivos de texto (*.txt)"));
    d.selectFile(os::dialogStartPath(nomeProposto(QDateTime::currentDateTime())));
    if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
        return;
    // Set before the run, since seleciona reads the path from this edit. It stays there after an
    // empty or failed run too, and printing will then try that path.
    edit("Edit_Arquivo")->setText(QDir::toNativeSeparators(d.selectedFiles().first()));

    ExecucaoDaExportacao::Passos p;
    p.espera = QString::fromUtf8("Aguarde! Pesquisando Relações de Entrega...");
    QList<RelacaoPortoSeguro> relacoes;
    QString uf, cnpj, caminho;
    p.seleciona = [&] {
        caminho = this->caminho("Edit_Arquivo");
        data::Params x = parametros(QString(), QStringLiteral("Inicio"), QStringLiteral("Fim"));
        // Branch and client are added here; the frame's parameters bring only the period.
        x << consulta::texto("Filial", filial()) << consulta::texto("Cnpj", cliente);
        frame::abreSelecao(ClientDataSet_Relacao, consulta::RelacoesPortoSeguro, x);
        data::ClientDataSet *r = ClientDataSet_Relacao;
        // Nothing to export has two causes with different messages: no list at all in the period,
        // or lists of which none has a bill of this client, seen after the loop. Both return 0.
        if (r->isEmpty()) {
            p.semMovimento = QString::fromUtf8("Relação de Entrega não localizada");
            return 0;
        }
        // the lists without the client's bills leave the working set only
        for (r->first(); !r->eof(); r->next())
            if (r->fieldByName(QStringLiteral("Conhecimentos"))->asInteger() > 0)
                relacoes << RelacaoPortoSeguro{r->fieldByName(QStringLiteral("RelacaoDeEntrega"))->asString(), r->fieldByName(QStringLiteral("Placa"))->asString(),
                                               r->fieldByName(QStringLiteral("Emissao"))->value().toDate(), r->fieldByName(QStringLiteral("Valor"))->asFloat()};
        r->close();
        if (relacoes.isEmpty())
            p.semMovimento = QStringLiteral("Cliente sem movimento neste periodo");
        return int(relacoes.size());
    };
    p.escreve = [&](ExecucaoDaExportacao &run) {
        // Branch document and state are the same for all records, so they are fetched once, before
        // the file is opened.
        frame::abreSelecao(ClientDataSet_Geral, consulta::CnpjEUfDaFilial, {consulta::texto("Filial", filial())});
        if (!ClientDataSet_Geral->isEmpty()) {
            cnpj = ClientDataSet_Geral->fieldByName(QStringLiteral("Cnpj"))->asString();
            uf = ClientDataSet_Geral->fieldByName(QStringLiteral("Uf"))->asString();
        }
        ClientDataSet_Geral->close();
        const int f = run.arquivo(caminho, true);
        // The total matches the loop below, one passo for each line written.
        run.progresso(int(relacoes.size()));
        for (const RelacaoPortoSeguro &r : relacoes) {
            run.linha(f, registroDaRelacao(r, uf, cnpj));
            run.passo();
        }
    };
    // no mensagemFinal: the file is written without a word; the empty message is known once the
    // selection ran, which sets it
    execucao().executa(p);
    liberaEntradas();
}

void TForm_VastrelPortoSeguro::dxBarButton_ImprimirClick()
{
    // A path left by Executar is printed without asking. One picked in the dialog is not put into
    // the edit, so the next click asks again.
    QString caminho = edit("Edit_Arquivo")->text().trimmed();
    if (caminho.isEmpty()) {
        QFileDialog d(this);
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setNameFilters({QStringLiteral("RE*.TXT"), QStringLiteral("*.TXT")});
        d.setDirectory(os::dialogStartPath());
        if (ui::runModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty())
            return;
        caminho = QDir::toNativeSeparators(d.selectedFiles().first());
    }
    const QString local = noComputador(caminho);
    QFile a(local);
    // An empty local means the path lies outside what the installation's rule allows. The message
    // names the path the user knows, not the local one.
    if (local.isEmpty() || !a.open(QIODevice::ReadOnly)) {
        ui::messageBox(QString::fromUtf8("Não foi possível ler o arquivo %1").arg(caminho), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    // Windows-1252 has one byte per character, so the character positions used by the protocol are
    // the byte columns of the file.
    QStringList linhas = text::fromWindows1252(a.readAll()).split(QStringLiteral("\r\n"));
    // A closing line break leaves an empty last piece, which would otherwise print as a row with
    // amount 0.00. An empty file ends up with no lines and prints just heading and a zero total.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    QString dataHora;
    try {
        // The print time is the server's, not this computer's. It is fetched before the job opens,
        // so a failed call leaves no job to clean up.
        dataHora = text::dateTimeToStr(operacional()->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime());
    } catch (const data::RemoteError &e) {
        ui::messageBox(e.message(), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return;
    }
    // 66 rows and 80 columns are the sizes imprimeProtocoloPortoSeguro is laid out for.
    print::TextJob job(print::previewedReport(print::Pitch::S12cpp, 66, 80, QStringLiteral("Protocolo para Porto Seguro")));
    job.open();
    // A job whose setup returns false is abandoned, not closed, and nothing has been printed into
    // it yet.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeProtocoloPortoSeguro(job, dataHora, linhas);
    job.close();
}

void registraTelaDaRelacaoPortoSeguro()
{
    // Created with the default arguments: null broker, null parent and the default hoje.
    ui::registerScreen(QStringLiteral("TForm_VastrelPortoSeguro"), [] { return new TForm_VastrelPortoSeguro; });
}

}  // namespace cv::exports::seguradoras
