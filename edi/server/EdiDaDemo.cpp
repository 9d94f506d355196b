// The demo's EDI: the menu rows of the EDI screens (the DataSul exchange's too), the demo shipper
// completed as an EDI client, and its sample files in the installation's EDI folder.
#include "appserver/DbService.h"
#include "appserver/Modules.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/Schema.h"
#include "edi/RegrasDaInstalacao.h"
#include "edi/import/AmostrasEdi.h"
#include "edi/server/FilaDeOcorrenciasEdi.h"
#include "platform/os/InstallFolder.h"
#include "platform/text/TextFile.h"
#include "registers/server/MenuDoModulo.h"

#include <QDir>
#include <QFile>

namespace cv::edi::server {

namespace {

using data::Param;

const char *const kClienteDaDemo = "77.889.900/0001-66";

void completaClienteDaDemo(db::Connection &c)
{
    db::insertIfMissing(c, QStringLiteral("OCORRENCIACLIENTE"), {QStringLiteral("Cnpj")}, {QStringLiteral("Cnpj")},
                        {QLatin1String(kClienteDaDemo)});
    // Only what the demo row still lacks: a counter the export advanced stays as it is.
    c.exec(QStringLiteral("UPDATE OCORRENCIACLIENTE SET SerieDaOcorrencia = COALESCE(SerieDaOcorrencia, '001'), "
                          "CaixaPostalDoCliente = COALESCE(CaixaPostalDoCliente, 'ALGODAO'), "
                          "CaixaPostalDaTransportadora = COALESCE(CaixaPostalDaTransportadora, 'CARROVELOX'), "
                          "Doccob = COALESCE(Doccob, '0'), Concob = COALESCE(Concob, '0'), Ocoren = COALESCE(Ocoren, '0'), "
                          "Conemb = COALESCE(Conemb, '0'), Diretorio = COALESCE(Diretorio, :Pasta), "
                          "LayoutNotFis = COALESCE(LayoutNotFis, 'NOTFIS 3.1'), LayoutConemb = COALESCE(LayoutConemb, 'CONEMB 3.1'), "
                          "LayoutDocCob = COALESCE(LayoutDocCob, 'DOCCOB 3.0A'), LayoutConCob = COALESCE(LayoutConCob, 'CONCOB 1.0'), "
                          "LayoutOcoren = COALESCE(LayoutOcoren, 'OCOREN 3.1') WHERE Cnpj = :Cnpj"),
           // as the system writes its paths, which os::installationPath places in this installation's folder:
           // the stored row is the same on every machine the database moves to
           {Param{QStringLiteral("Pasta"), QStringLiteral("C:\\Carrovelox 3.0\\EDI")},
            Param{QStringLiteral("Cnpj"), QLatin1String(kClienteDaDemo)}});
}

// Bills of the EDI shipper at the second branch (whose bills no other demo figure counts): two
// delivered, their delivery occurrence waiting in the EDI queue, and one still to deliver.
void semeiaConhecimentosEdi(db::Connection &c)
{
    using data::FieldType;
    const QDateTime emissao(QDate(2026, 12, 1), QTime(8, 0));
    struct Ctrc {
        const char *controle, *nota;
        bool entregue;
    };
    for (const Ctrc &k : {Ctrc{"000000009401", "9401", true}, Ctrc{"000000009402", "9402", true}, Ctrc{"000000009403", "9403", false}}) {
        const data::Params chave{Param{QStringLiteral("FilialLancamento"), QStringLiteral("02")},
                                 Param{QStringLiteral("Controle"), QLatin1String(k.controle)}};
        if (!c.scalar(QStringLiteral("SELECT 1 FROM CONHECIMENTO WHERE FilialLancamento = :FilialLancamento AND Controle = :Controle"), chave)
                 .isNull())
            continue;
        const QDateTime entrega = emissao.addDays(2);
        c.exec(QStringLiteral("INSERT INTO CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                              "Conhecimento, DataDeCadastro, DataDeEmissao, DataDeEntrega, CnpjRemetente, CnpjDestinatario, "
                              "CnpjResponsavelPeloFrete, CifFob, Peso, ValorDaNota, FreteTotal, Volumes, Usuario, SituacaoDaImpressaoDoCtrc) "
                              "VALUES (:FilialLancamento, :Controle, '01', '02', '01', 'UNI', :Numero, :Emissao, :Emissao, :Entrega, :Cliente, "
                              "'33.445.566/0001-86', :Cliente, 'CIF', 12.5, 880, 64.2, 2, 'MASTER', 'DOCUMENTO IMPRESSO')"),
               chave + data::Params{Param{QStringLiteral("Numero"), QLatin1String(k.controle).right(8)},
                                    Param{QStringLiteral("Emissao"), emissao, FieldType::DateTime},
                                    Param{QStringLiteral("Entrega"), k.entregue ? QVariant(entrega) : QVariant(), FieldType::DateTime},
                                    Param{QStringLiteral("Cliente"), QLatin1String(kClienteDaDemo)}});
        c.exec(QStringLiteral("INSERT INTO ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, "
                              "Volumes, Peso, ValorDaNota) VALUES (:FilialLancamento, :Controle, :Cliente, :Nota, '1', '01', 2, 12.5, 880)"),
               chave + data::Params{Param{QStringLiteral("Cliente"), QLatin1String(kClienteDaDemo)},
                                    Param{QStringLiteral("Nota"), QLatin1String(k.nota)}});
        if (!k.entregue)
            continue;
        // the delivery as the by-number screen records it, and its report waiting in the queue
        const data::Params ocorrencia{Param{QStringLiteral("Filial"), QStringLiteral("02")},
                                      Param{QStringLiteral("Lancamento"), QLatin1String(k.controle)}};
        c.exec(QStringLiteral("INSERT INTO ConhecimentoOcorrencia (Filial, Lancamento, FilialLancamento, Controle, DataDaOcorrencia, "
                              "SerieDaOcorrencia, CodigoDaOcorrencia, SituacaoDaOcorrencia, Solucionada, DataDeLancamento, TodasNfs) "
                              "VALUES (:Filial, :Lancamento, :FilialLancamento, :Controle, :Entrega, '001', '0000000001', 'SOLUCIONADA', "
                              "'SIM', :Entrega, 'SIM')"),
               ocorrencia + chave + data::Params{Param{QStringLiteral("Entrega"), entrega, FieldType::DateTime}});
        enfileiraOcorrenciaEdi(c, {QStringLiteral("02"), QLatin1String(k.controle), QStringLiteral("02"), QLatin1String(k.controle),
                                   QStringLiteral("001"), QStringLiteral("0000000001"), entrega});
    }
}

// The rules by name, each with no CNPJ yet but DuCôco's: they apply to nobody until the installation says.
void semeiaRegras(db::Connection &c)
{
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM CnpjDaRegra")).toLongLong() > 0)
        return;
    qint64 n = 0;
    for (const QString &regra : nomesDasRegras())
        // DuCôco's establishment is the demo's EDI shipper, whose delivered bills wait in the queue
        c.exec(QStringLiteral("INSERT INTO CnpjDaRegra (Regra, Sequencia, Cnpj) VALUES (:Regra, :Seq, :Cnpj)"),
               {Param{QStringLiteral("Regra"), regra}, Param{QStringLiteral("Seq"), ++n},
                Param{QStringLiteral("Cnpj"), regra == QLatin1String("ESTABELECIMENTOS DUCOCO") ? QLatin1String(kClienteDaDemo) : QLatin1String("")}});
    db::advanceCounter(c, QStringLiteral("CnpjDaRegra"), n);
}

// Written only when absent: a file the clerk edited stays.
void gravaAmostras()
{
    if (!QDir(os::installFolder()).exists())
        return;
    const QDir pasta(os::installSubFolder(QStringLiteral("EDI")));
    for (const AmostraEdi &a : amostrasDaDemo()) {
        const QString caminho = pasta.filePath(a.arquivo);
        if (!QFile::exists(caminho))
            (void)text::writeTextFile(caminho, a.linhas);
    }
}

void semeiaEdiDaDemo(appserver::Server &, appserver::DbService *database)
{
    if (!database)
        return;
    auto conexao = database->database().acquire();
    db::Connection &c = *conexao;
    if (db::isDemoDatabase(c)) {
        db::Transaction tx(c);
        registers::server::SemeiaMenuOperacional(c, {
            {"1870", "0000", "EDI", "187", ""},
            {"1871", "1870", "Clientes que Utilizam EDI", "187.001", "Form_OcorrenciaCliente"},
            {"1872", "1870", "Recebimento de Movimento por EDI", "187.002", "Form_Edi"},
            {"1873", "1870", "Cnpjs das Regras da Instalação", "187.003", "Form_CnpjDaRegra"},
            {"2720", "1870", "Exportação de Movimento por EDI", "187.004", "Form_EdiExportar"},
            {"2721", "1870", "Informações de Entrega para a DuCôco", "187.005", "Form_DucocoInfoEntregas"},
            {"2722", "1870", "Exportação de Manifesto para Parceiro", "187.006", "Form_ExpManifestoExpressoVarmeli"},
            {"2700", "1870", "Importação EDI - DataSul", "187.007", "Form_RecepcaoEdiKelbuto"},
            {"2701", "1870", "Exportação EDI - DataSul", "187.008", "Form_ExpotacaoEdiKelbuto"},
        });
        completaClienteDaDemo(c);
        semeiaRegras(c);
        semeiaConhecimentosEdi(c);
        tx.commit();
    }
    if (db::isDemoCompanyDatabase(c))
        gravaAmostras();
}

}  // namespace

}  // namespace cv::edi::server

CV_SERVER_MODULE(zz_edi_demo, cv::edi::server::semeiaEdiDaDemo)
