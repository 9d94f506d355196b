// The demo EDI shipper's bills for its CONEMB files: four bills of the current month at the second
// branch (whose bills no other demo figure counts), with two and three invoices, one carrying its
// CT-e key and protocol, all printed and not yet sent; the fourth made of the shipper's sample
// NOTFIS file, which is stored as imported, so CONEMB 4.0 finds its invoices' loading list, and
// delivered to a consignee of the register. Runs after the EDI demo; bills already there are left
// as the clerk's files left them.
#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/db/Database.h"
#include "appserver/db/Schema.h"
#include "edi/import/AmostrasEdi.h"
#include "edi/server/ServidorEdi.h"

namespace cv::edi::server {

namespace {

using data::FieldType;
using data::Param;
using data::Params;

void semeiaConembDaDemo(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto conexao = database->database().acquire();
    db::Connection &c = *conexao;
    if (!db::isDemoDatabase(c))
        return;
    const QString cliente = QStringLiteral("77.889.900/0001-66");
    const QDate hoje = QDate::currentDate();
    const QDate inicio(hoje.year(), hoje.month(), 1);
    struct Ctrc {
        const char *controle;
        int dia;
        double peso, frete, icms;
        std::initializer_list<const char *> notas;
        const char *dacte, *protocolo;
        const char *consignatario = nullptr;
    };
    const Ctrc bills[] = {
        {"000000009410", 0, 120.5, 345.67, 41.48, {"9410", "9411"}, nullptr, nullptr},
        {"000000009411", 1, 80.25, 210.1, 25.21, {"9412", "9413", "9414"}, "35261277889900000166570020000094111000094113", "135260000094111"},
        {"000000009412", 2, 15, 64.2, 7.7, {"9415", "9416"}, nullptr, nullptr},
        {"000000009420", 3, 15.5, 98.4, 11.81, {"00012001", "00012002"}, nullptr, nullptr, "45.789.123/0001-91"},
    };
    db::Transaction tx(c);
    for (const Ctrc &k : bills) {
        const Params chave{Param{QStringLiteral("FilialLancamento"), QStringLiteral("02")},
                           Param{QStringLiteral("Controle"), QLatin1String(k.controle)}};
        if (!c.scalar(QStringLiteral("SELECT 1 FROM CONHECIMENTO WHERE FilialLancamento = :FilialLancamento AND Controle = :Controle"), chave)
                 .isNull())
            continue;
        const QDateTime emissao(qMin(inicio.addDays(k.dia), hoje), QTime(8, 0));
        c.exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                              "Conhecimento, DataDeCadastro, DataDeEmissao, CnpjRemetente, CnpjDestinatario, CnpjResponsavelPeloFrete, CifFob, "
                              "Peso, ValorDaNota, FretePeso, FreteTotal, FreteAliquotaIcms, FreteIcms, ClasseCfop, Cfop, Volumes, Usuario, "
                              "SituacaoDaImpressaoDoCtrc, RegistroTransferido, DACTE, NumeroDoProtocolo, CnpjConsignatario) VALUES (:FilialLancamento, "
                              ":Controle, '01', '02', '01', 'UNI', :Numero, :Emissao, :Emissao, :Cliente, '33.445.566/0001-86', :Cliente, "
                              "'CIF', :Peso, 1500, :Frete, :Frete, 12, :Icms, '6', '353', 3, 'MASTER', 'DOCUMENTO IMPRESSO', 'NAO', :Dacte, "
                              ":Protocolo, :Consignatario)"),
               chave + Params{Param{QStringLiteral("Numero"), QLatin1String(k.controle).right(8)},
                              Param{QStringLiteral("Emissao"), emissao, FieldType::DateTime}, Param{QStringLiteral("Cliente"), cliente},
                              Param{QStringLiteral("Peso"), k.peso}, Param{QStringLiteral("Frete"), k.frete},
                              Param{QStringLiteral("Icms"), k.icms},
                              Param{QStringLiteral("Dacte"), k.dacte ? QVariant(QLatin1String(k.dacte)) : QVariant()},
                              Param{QStringLiteral("Protocolo"), k.protocolo ? QVariant(QLatin1String(k.protocolo)) : QVariant()},
                              Param{QStringLiteral("Consignatario"), k.consignatario ? QVariant(QLatin1String(k.consignatario)) : QVariant()}});
        for (const char *n : k.notas)
            c.exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                                  "Volumes, Peso, ValorDaNota) VALUES (:FilialLancamento, :Controle, :Cliente, :Nota, '1', '01', 1, 10, 500)"),
                   chave + Params{Param{QStringLiteral("Cliente"), cliente}, Param{QStringLiteral("Nota"), QLatin1String(n)}});
    }
    // the bill the demo's DHL pre-invoice pays awaits its invoice, collected on the demo's
    // Bradesco account, so the clerk confers the pre-invoice and has it invoiced
    const Params doDhl{Param{QStringLiteral("FilialLancamento"), QStringLiteral("02")}, Param{QStringLiteral("Controle"), QStringLiteral("000000009420")}};
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM CONTARECEBERCONHECIMENTO WHERE FilialLancamento = :FilialLancamento AND Controle = :Controle"), doDhl)
            .toLongLong() == 0) {
        c.exec(QStringLiteral("UPDATE CONHECIMENTO SET Empresa = '01' WHERE FilialLancamento = :FilialLancamento AND Controle = :Controle AND Empresa IS NULL"),
               doDhl);
        db::insertIfMissing(c, QStringLiteral("CONHECIMENTOAFATURAR"), {QStringLiteral("FilialLancamento"), QStringLiteral("Controle")},
                            {QStringLiteral("FilialLancamento"), QStringLiteral("Controle"), QStringLiteral("CodigoDeBloqueio")},
                            {QStringLiteral("02"), QStringLiteral("000000009420"), QStringLiteral("001")});
    }
    c.exec(QStringLiteral("UPDATE CLIENTE SET Portador = '002' WHERE Cnpj = :Cliente AND Portador IS NULL"), {Param{QStringLiteral("Cliente"), cliente}});
    // the shipper's NOTFIS sample as the import stores it, once
    const AmostraEdi notfis = amostrasDaDemo().at(0);
    const QString nome = QStringLiteral("C:\\Carrovelox 3.0\\EDI\\") + notfis.arquivo;
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM EDIARQUIVO WHERE NomeDoArquivo = :Nome"), {Param{QStringLiteral("Nome"), nome}}).toLongLong() == 0)
        importaArquivoEdi(c, nome, notfis.linhas, QDateTime(inicio, QTime(7, 30)), QStringLiteral("MASTER"));
    tx.commit();
}

}  // namespace

}  // namespace cv::edi::server

CV_SERVER_MODULE(zz_edi_demo_conemb, cv::edi::server::semeiaConembDaDemo)
