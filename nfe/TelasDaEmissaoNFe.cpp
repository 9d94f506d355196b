/*
 * Builds and fills the invoice grid of the NF-e screens, and reads, shows or saves the XML of a
 * single invoice. preparaGradeDaNFe has to run before preencheGradeDaNFe, because the cells go
 * into columns it creates. The item in the mark column ties a grid row to its invoice: it carries
 * branch, control and key in its user roles. controlesMarcados reads the controls back from there,
 * and mostraResultados uses them to find the rows that a server's answer speaks of. A failure to
 * show the DANFE or to write the file is told to the user here and reaches the caller as false or
 * an empty text.
 */
#include "nfe/TelasDaEmissaoNFe.h"

#include "fiscaldocs/nfe/base/ExcecoesNFe.h"
#include "fiscaldocs/nfe/danfe/DanfeNFe.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacket.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/TextFile.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/ConsultaComum.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cv::nfe {

namespace {

// The column indexes, in the order of the header labels set in preparaGradeDaNFe. Colunas stands
// last so that its value, 7, is the column count; a new column goes before it, with its label at
// the same position.
enum Coluna { Marca, Nota, Emissao, Destinatario, Uf, Valor, Situacao, Colunas };

// A field the dataset does not have gives an empty text, the same as an empty value, so the
// callers need one test for both.
QString texto(data::ClientDataSet &ds, const char *campo)
{
    const data::Field *f = ds.findField(QLatin1String(campo));
    return f ? f->asString().trimmed() : QString();
}

QTableWidgetItem *celula(const QString &t)
{
    auto *i = new QTableWidgetItem(t);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

} // namespace

QPushButton *botaoDaNFe(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

void preparaGradeDaNFe(QTableWidget *grade, bool comMarca)
{
    grade->setColumnCount(Colunas);
    grade->setHorizontalHeaderLabels({QStringLiteral("Enviar"), QStringLiteral("Nota Fiscal"), QString::fromUtf8("Emissão"),
                                      QString::fromUtf8("Destinatário"), QStringLiteral("UF"), QStringLiteral("Valor"),
                                      QString::fromUtf8("Situação da NF-e")});
    // The mark column is hidden, not left out: its items hold the identity of each row, which
    // controleDaLinha needs on screens without marks too.
    grade->setColumnHidden(Marca, !comMarca);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->verticalHeader()->setVisible(false);
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setColumnWidth(Marca, 50);
    grade->setColumnWidth(Nota, 90);
    grade->setColumnWidth(Emissao, 90);
    grade->setColumnWidth(Destinatario, 260);
    grade->setColumnWidth(Uf, 40);
    grade->setColumnWidth(Valor, 90);
}

void preencheGradeDaNFe(QTableWidget *grade, data::ClientDataSet &ds, bool comMarca)
{
    grade->setRowCount(0);
    for (ds.first(); !ds.eof(); ds.next()) {
        const int linha = grade->rowCount();
        grade->insertRow(linha);
        auto *marca = celula(QString());
        // The flags are replaced as a whole, which lets the user tick the cell but not type in it.
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        // With marks shown, each row starts ticked and the user takes out what should not go. With
        // the column hidden the rows start unticked, so controlesMarcados gives an empty list
        // there.
        marca->setCheckState(comMarca ? Qt::Checked : Qt::Unchecked);
        // Branch, control and key sit at UserRole, +1 and +2. controleDaLinha and mostraResultados
        // use the same offsets, so they change together.
        marca->setData(Qt::UserRole, texto(ds, "FilialLancamento"));
        marca->setData(Qt::UserRole + 1, texto(ds, "Controle"));
        marca->setData(Qt::UserRole + 2, texto(ds, "ChaveNFe"));
        grade->setItem(linha, Marca, marca);
        const QString numero = texto(ds, "NotaFiscal");
        // An invoice has no number until the server gives it one, hence the placeholder;
        // mostraResultados puts the number in its place.
        grade->setItem(linha, Nota, celula(numero.isEmpty() ? QStringLiteral("(a numerar)") : numero));
        grade->setItem(linha, Emissao, celula(ds.fieldByName(QStringLiteral("Emissao"))->asDateTime().date().toString(QStringLiteral("dd/MM/yyyy"))));
        const QString nome = texto(ds, "NomeDoDestinatario");
        grade->setItem(linha, Destinatario, celula(nome.isEmpty() ? texto(ds, "Destinatario") : nome));
        grade->setItem(linha, Uf, celula(texto(ds, "UfDoDestinatario")));
        auto *valor = celula(text::formatFloat(u"###,##0.00", ds.fieldByName(QStringLiteral("ValorDaNota"))->asFloat()));
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->setItem(linha, Valor, valor);
        // A stored situation code comes first, then the error text, then the waiting text. Code
        // 103 with the text "X" reads "103 - X", even if an error is stored beside it.
        QString situacao = texto(ds, "CodigoSituacaoNFe");
        if (!situacao.isEmpty())
            situacao += QStringLiteral(" - ") + texto(ds, "SituacaoNFe");
        else if (!texto(ds, "ErroNFe").isEmpty())
            situacao = texto(ds, "ErroNFe");
        else
            situacao = QStringLiteral("Aguardando NF-e");
        grade->setItem(linha, Situacao, celula(situacao));
    }
}

// Looks for each row of the packet among the grid's rows by control alone. Grid rows that the
// packet does not name keep their text, so a partial answer can be shown over a full list.
void mostraResultados(QTableWidget *grade, const data::DataPacket &resultados)
{
    const int iControle = resultados.indexOf(QStringLiteral("Controle"));
    for (const data::Row &r : resultados.rows) {
        auto v = [&](const char *campo) { return r.value(resultados.indexOf(QLatin1String(campo))).toString().trimmed(); };
        for (int linha = 0; linha < grade->rowCount(); ++linha) {
            if (controleDaLinha(grade, linha) != r.value(iControle).toString().trimmed())
                continue;
            QString situacao = v("CodigoSituacaoNFe").isEmpty() ? QString() : v("CodigoSituacaoNFe") + QStringLiteral(" - ") + v("SituacaoNFe");
            // Here the error text replaces code and situation, so a row that has both shows the
            // error.
            if (!v("ErroNFe").isEmpty())
                situacao = v("ErroNFe");
            // The message is the last resort, for an invoice with neither code nor error stored.
            if (situacao.isEmpty())
                situacao = v("Mensagem");
            grade->item(linha, Situacao)->setText(situacao);
            // An answer without a number leaves the cell as it is, placeholder included.
            if (!v("NotaFiscal").isEmpty())
                grade->item(linha, Nota)->setText(v("NotaFiscal"));
            grade->item(linha, Marca)->setData(Qt::UserRole + 2, v("ChaveNFe"));
        }
    }
}

QString controleDaLinha(const QTableWidget *grade, int linha)
{
    const QTableWidgetItem *i = grade->item(linha, Marca);
    return i ? i->data(Qt::UserRole + 1).toString() : QString();
}

QStringList controlesMarcados(const QTableWidget *grade)
{
    QStringList out;
    for (int linha = 0; linha < grade->rowCount(); ++linha)
        if (grade->item(linha, Marca)->checkState() == Qt::Checked)
            out << controleDaLinha(grade, linha);
    return out;
}

// The dataset is closed before server and provider are set, so the same object can serve one
// search after another.
void abrePesquisa(data::ClientDataSet &ds, remote::ConnectionBroker &logistica, const char *provider)
{
    ds.close();
    ds.setRemoteServer(&logistica);
    ds.setProviderName(QLatin1String(provider));
    ds.open();
}

// The two key values are bound as parameters. A column name cannot be bound in SQL, which is why
// it is put into the text.
QString xmlDaNota(const QString &filialLancamento, const QString &controle, const char *coluna)
{
    data::ClientDataSet ds;
    ds.setRemoteServer(&shell::BrokerLicenca());
    ds.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    // the column is one of the screens' constants, never typed text
    ds.setCommandText(QStringLiteral("Select %1 from NOTAFISCALDESAIDA where FilialLancamento=:F and Controle=:C").arg(QLatin1String(coluna)));
    ds.setParam(QStringLiteral("F"), filialLancamento);
    ds.setParam(QStringLiteral("C"), controle);
    ds.open();
    return ds.isEmpty() ? QString() : ds.fieldByName(QLatin1String(coluna))->asString();
}

// The server stores the signed NF-e when the batch is received and replaces it with an nfeProc
// once a protocol is kept. The XML of an invoice still in process is therefore not empty, and the
// wrapper has to be looked for.
bool mostraDanfe(const QString &xml, QWidget *parent)
{
    if (!xml.contains(QLatin1String("<nfeProc"))) {
        ui::showMessage(QString::fromUtf8("A NF-e desta Nota Fiscal não foi autorizada."));
        return false;
    }
    try {
        fiscal::nfe::VisualizarDanfe(xml, QString(), parent);
        return true;
    } catch (const fiscal::nfe::EfdException &e) {
        ui::showMessage(e.message());
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
    return false;
}

QString gravaXmlNaPastaNFe(const QString &chave, const QString &xml, const QString &sufixo)
{
    const QString arquivo = QDir(os::installSubFolder(QStringLiteral("NFe"))).filePath(os::fileNameComponent(chave + sufixo));
    text::TextFileOptions opcoes;
    opcoes.encoding = text::TextEncoding::Utf8;
    // writeTextFile answers with the error's text; an empty one means the file was written.
    if (const QString erro = text::writeTextFile(arquivo, {xml}, opcoes); !erro.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não foi possível gravar %1: %2").arg(arquivo, erro));
        return {};
    }
    return arquivo;
}

QString pedeTexto(QWidget *parent, const QString &titulo, const QString &rotulo)
{
    QDialog d(parent);
    d.setObjectName(QStringLiteral("Form_TextoDaNFe"));
    d.setWindowTitle(titulo);
    auto *l = new QVBoxLayout(&d);
    l->addWidget(new QLabel(rotulo, &d));
    auto *edit = new QLineEdit(&d);
    edit->setObjectName(QStringLiteral("Edit_Texto"));
    edit->setMinimumWidth(420);
    l->addWidget(edit);
    auto *botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    l->addWidget(botoes);
    // simplified() trims the text and turns line breaks and runs of blanks into one blank, as the
    // server does before it counts the characters. An OK on a blank field looks the same as a
    // cancel to the caller.
    return ui::runModal(d) == QDialog::Accepted ? edit->text().simplified() : QString();
}

} // namespace cv::nfe
