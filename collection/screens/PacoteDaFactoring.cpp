/*
 * Runs one package from start to finish inside envia, in a fixed order: CT-e files, invoice PDFs,
 * spreadsheet, optional archive, remote call, clean-up. Two lists carry the work: anexos holds the
 * files made for this mail, which may be deleted after it, and doPacote holds the remittance file
 * and the spreadsheet, which the clean-up leaves on disk. Failures that still let the mail go
 * gather in naoGerados; the others end the run through the para lambda, which shows the message.
 * ctesParaPasta serves both layouts: the whole range into one folder, or one invoice into its own.
 */
#include "collection/screens/PacoteDaFactoring.h"

#include "collection/Consultas.h"
#include "cte/AcoesDoDacte.h"
#include "cte/EnvioDeFaturaPorEmail.h"
#include "platform/data/Provider.h"
#include "platform/office/Spreadsheet.h"
#include "platform/office/Zip.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "shell/Processa.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace cv::collection::screens {

namespace {

using data::Param;

QString u8f(const char *s) { return QString::fromUtf8(s); }

const char *const FalhaNoPacote = "Houve um problema na geração do arquivo XML...O e-mail não poderá ser enviado";

// Field names in the order of the captions of titulosDaPlanilha. Both lists are read with the same
// index, so a column added, removed or moved in one must change in the other.
const char *const CamposDaPlanilha[] = {"Cnpj",          "RazaoSocial", "Fatura",   "SerieDaFatura", "Emissao", "Vencimento", "ValorDaDuplicata",
                                        "TipoDeEndereco", "Endereco",    "Numero",   "Bairro",        "Cidade",  "Uf",         "Cep"};

int colunaDaFactoring(const data::DataPacket &p, const char *nome)
{
    return p.indexOf(QLatin1String(nome));
}

// A column the packet lacks reads as empty text instead of failing, so callers see a missing field
// and a blank one alike.
QString textoDaFactoring(const data::DataPacket &p, int linha, const char *nome)
{
    const int i = colunaDaFactoring(p, nome);
    return i < 0 ? QString() : p.rows.value(linha).value(i).toString();
}

// A key names a file only when it is the 44 digits of an access key.
bool chaveDeArquivo(const QString &chave)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    return digitos.match(chave).hasMatch();
}

} // namespace

QStringList titulosDaPlanilha()
{
    // Position 6 is the value column: it pairs with ValorDaDuplicata in CamposDaPlanilha, which is
    // what gives that column its money format.
    return {u8f("CNPJ"),   u8f("RAZÃO SOCIAL"), u8f("FATURA"), u8f("SÉRIE"),  u8f("EMISSÃO"), u8f("VENCIMENTO"), u8f("VALOR"),
            u8f("TIPO"),   u8f("ENDEREÇO"),     u8f("NÚMERO"), u8f("BAIRRO"), u8f("CIDADE"),  u8f("UF"),         u8f("CEP")};
}

PacoteDaFactoring::PacoteDaFactoring(remote::ConnectionBroker *faturamento) : m_faturamento(faturamento) {}

// The CT-e of an invoice range into `pasta`: each XML (and its DACTE when asked) once, whatever
// the number of duplicatas listing it. False when an XML could not be written.
bool PacoteDaFactoring::ctesParaPasta(const PedidoDaFactoring &p, const QString &fatura1, const QString &fatura2, const QString &pasta,
                                      QStringList &anexos, QStringList &naoGerados)
{
    shell::MostraProcessa(u8f("Aguarde! Pesquisando XML do CT-e(s) ref. esta remessa..."));
    data::DataPacket ctes;
    try {
        ctes = registers::consulta(m_faturamento, QLatin1String(consultas::CTesDaTransferencia),
                                   {Param{QStringLiteral("Empresa"), p.empresa.trimmed()}, Param{QStringLiteral("SerieDaFatura"), p.serie.trimmed()},
                                    Param{QStringLiteral("Fatura1"), fatura1.trimmed()}, Param{QStringLiteral("Fatura2"), fatura2.trimmed()},
                                    Param{QStringLiteral("Portador"), p.portador.trimmed()}});
    } catch (...) {
        // The wait window is closed before the error goes on to envia, which turns it into a
        // message; otherwise it would stay open behind that message.
        shell::FechaProcessa();
        throw;
    }
    shell::MostraProcessa(u8f("Aguarde! Gerando Arquivo XML..."), int(ctes.rows.size()));
    QSet<QString> feitos;
    bool gravou = true;
    for (int i = 0; i < ctes.rows.size(); ++i) {
        // The position counts rows read, not files written, so repeated keys also move the bar and
        // it still ends at the total.
        if (shell::TForm_Processa *w = shell::Form_Processa())
            w->setPosition(i + 1);
        const QString chave = textoDaFactoring(ctes, i, "Dacte").trimmed();
        if (feitos.contains(chave))
            continue;
        // Marked before the key is checked, so a malformed key listed by three duplicatas is
        // reported once, not three times.
        feitos.insert(chave);
        if (!chaveDeArquivo(chave)) {
            naoGerados << u8f("CT-e ") + textoDaFactoring(ctes, i, "Conhecimento").trimmed() + u8f(": chave de acesso inválida (")
                              + chave + u')';
            continue;
        }
        const QString xml = textoDaFactoring(ctes, i, "XML_CTe").trimmed();
        const QString arquivo = cte::gravaCopiaDoXml(pasta, chave, xml);
        if (arquivo.isEmpty()) {
            naoGerados << QDir::toNativeSeparators(QDir(pasta).filePath(chave + QStringLiteral("-cte.xml")));
            // The loop goes on after a failed write, so naoGerados names all the XMLs that failed.
            // What false means is up to the caller: the single-folder call in envia carries on,
            // the per-invoice call stops the package.
            gravou = false;
            continue;
        }
        anexos << arquivo;
        if (!p.opcoes.pdfDoCte)
            continue;
        const QString pdf = QDir(pasta).filePath(chave + QStringLiteral(".pdf"));
        // A true result is not enough: the PDF must also be on disk before it is attached. A
        // missing DACTE is listed in naoGerados but leaves the return value alone, so it does not
        // stop the mail.
        if (exportaDacte && exportaDacte(xml, textoDaFactoring(ctes, i, "VersaoManualCTe"), pdf) && QFileInfo(pdf).isFile())
            anexos << pdf;
        else
            naoGerados << QDir::toNativeSeparators(pdf);
    }
    shell::FechaProcessa();
    return gravou;
}

ResultadoDaFactoring PacoteDaFactoring::envia(const PedidoDaFactoring &p)
{
    ResultadoDaFactoring r;
    // Shared exit of envia: stores the text, shows it and returns a copy of r as it stands. Fields
    // such as enviado must therefore be set before it is called.
    const auto para = [&](const QString &m) {
        r.mensagem = m;
        ui::showMessage(m);
        return r;
    };
    try {
        const QString contador = os::installSubFolder(QStringLiteral("Contador"));
        const QString zip = QDir(contador).filePath(QStringLiteral("cte_faturas.zip"));
        // an archive of an earlier run must never travel with this one
        QFile::remove(zip);
        QStringList anexos;
        // One call covers the whole range here, and its result is not tested: what could not be
        // written is already in naoGerados and is told after the sending. With separarPorPasta the
        // calls are made per invoice further down.
        if (!p.opcoes.separarPorPasta)
            ctesParaPasta(p, p.faturaInicial, p.faturaFinal, contador, anexos, r.naoGerados);

        if (p.opcoes.pdfDaFatura) {
            const QString copias = os::installSubFolder(QString::fromUtf8("CópiaDeFatura"));
            QSet<QString> impressas;
            for (const FaturaDaFactoring &f : p.faturas) {
                // an invoice with several duplicatas is printed and attached once
                const QString chave = f.empresa.trimmed() + u'|' + f.serie.trimmed() + u'|' + f.fatura.trimmed();
                if (impressas.contains(chave))
                    continue;
                impressas.insert(chave);
                if (p.opcoes.separarPorPasta) {
                    const QString pasta = QDir(copias).filePath(QStringLiteral("Fatura_") + f.fatura.trimmed());
                    // The same invoice is passed as both ends of the range, so 00001234 to
                    // 00001234 brings just its own CT-es into its folder.
                    if (!QDir().mkpath(pasta) || !ctesParaPasta(p, f.fatura, f.fatura, pasta, anexos, r.naoGerados))
                        return para(u8f(FalhaNoPacote));
                }
                // An unset callback counts as an empty list, and an empty list ends the run before
                // anything is mailed. Files already written stay on disk, because the deletions
                // come after the remote call.
                const QStringList pdfs = pdfDaFatura ? pdfDaFatura(f, p.opcoes.separarPorPasta) : QStringList();
                if (pdfs.isEmpty())
                    return para(u8f(FalhaNoPacote));
                anexos << pdfs;
            }
        }

        // Kept apart from anexos because the clean-up deletes what anexos lists; the remittance
        // file must outlive the mail.
        QStringList doPacote;
        if (!p.remessa.isEmpty() && QFileInfo(p.remessa).isFile())
            doPacote << p.remessa;
        if (p.opcoes.planilha) {
            const data::DataPacket linhas = registers::consulta(
                m_faturamento, QLatin1String(consultas::PlanilhaDaTransferencia),
                {Param{QStringLiteral("FaturaInicial"), p.faturaInicial.trimmed()}, Param{QStringLiteral("FaturaFinal"), p.faturaFinal.trimmed()},
                 Param{QStringLiteral("Empresa"), p.empresa.trimmed()}, Param{QStringLiteral("SerieDaFatura"), p.serie.trimmed()},
                 Param{QStringLiteral("Portador"), p.portador.trimmed()}});
            // A range without rows gives no spreadsheet and no entry in naoGerados.
            if (!linhas.rows.isEmpty()) {
                const QString planilha = QDir(os::installSubFolder(QStringLiteral("Contas a Receber"))).filePath(QStringLiteral("Planilha.xlsx"));
                office::Sheet folha;
                const QStringList titulos = titulosDaPlanilha();
                for (int c = 0; c < titulos.size(); ++c)
                    folha.columns << office::SheetColumn{titulos[c], 0,
                                                         QLatin1String(CamposDaPlanilha[c]) == QLatin1String("ValorDaDuplicata")
                                                             ? QStringLiteral("#,##0.00")
                                                             : QString()};
                for (const data::Row &l : linhas.rows) {
                    QList<QVariant> celulas;
                    for (const char *campo : CamposDaPlanilha) {
                        const int i = colunaDaFactoring(linhas, campo);
                        const QVariant v = i < 0 ? QVariant() : l.value(i);
                        // Text loses its padding; dates and numbers keep their own type, so that
                        // the column format can apply to the value.
                        celulas << (v.typeId() == QMetaType::QString ? QVariant(v.toString().trimmed()) : v);
                    }
                    folha.rows << celulas;
                }
                try {
                    QFile::remove(planilha);
                    office::writeXlsx(planilha, {folha});
                    doPacote << planilha;
                } catch (const office::SpreadsheetError &e) {
                    // A spreadsheet that cannot be written is listed and the package goes on
                    // without it. Other exceptions are left to the handlers at the end of envia.
                    r.naoGerados << QDir::toNativeSeparators(planilha) + QStringLiteral(" (") + e.message() + u')';
                }
            }
        }

        QStringList arquivos;
        if (p.opcoes.compacta) {
            QString erro;
            if (office::gravaZip(zip, anexos + doPacote, &erro))
                arquivos << zip;
            else
                r.naoGerados << QDir::toNativeSeparators(zip) + QStringLiteral(" (") + erro + u')';
        } else {
            // without the archive the remittance file and the spreadsheet travel on their own
            arquivos = anexos + doPacote;
        }
        // The screen gets the single files even when they travel inside the archive, since the
        // list is built from the contents and not from arquivos.
        r.anexos = anexos + doPacote;
        for (QString &a : r.anexos)
            a = QDir::toNativeSeparators(a);

        data::DataPacket pacote;
        QString erro;
        if (!cte::PacoteDeArquivos(arquivos, pacote, &erro))
            return para(erro);
        shell::MostraProcessa(u8f("Aguarde! Enviando o Email..."));
        try {
            // An exception here closes the wait window and skips the deletions below, so the files
            // of a failed sending remain available.
            m_faturamento->appServer().call(QStringLiteral("EnviaArquivosFactoring"),
                                            {p.para.trimmed(), p.assunto, p.corpo, QVariant::fromValue(pacote)});
        } catch (...) {
            shell::FechaProcessa();
            throw;
        }
        // The archive goes whatever manter says, as its contents are still on disk at this point.
        // Without manter the attached files go too; the folders made per invoice stay, because
        // QFile::remove deletes files and not directories.
        QFile::remove(zip);
        if (!p.opcoes.manter)
            for (const QString &a : anexos)
                QFile::remove(a);
        shell::FechaProcessa();
        r.enviado = true;
        if (r.naoGerados.isEmpty())
            return para(u8f("e-mail enviado com sucesso..."));
        // The mail has gone, so enviado is true although files are missing; a caller that needs a
        // complete package must look at naoGerados as well.
        return para(u8f("e-mail enviado, sem estes arquivos, que não puderam ser gerados:\r") + r.naoGerados.join(u'\r'));
    } catch (const data::RemoteError &e) {
        return para(e.message());
    } catch (const std::exception &e) {
        return para(QString::fromUtf8(e.what()));
    }
}

} // namespace cv::collection::screens
