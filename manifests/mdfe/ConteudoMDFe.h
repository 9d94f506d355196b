#pragma once
// The content of a road MDF-e (layout 1.00) as the sending screen builds it: a value record
// read once from the selected search row and a few queries, a plain function from it to the
// ordered adapter operations, and the run of those operations through TfdMDFeDatasetX.
//
//   DadosDoMDFe d = leDadosDoMDFe(licenca, *ClientDataSet_Viagem, *ClientDataSet_ViagemManifesto,
//                                 shell::Config(), dataDoServidor);
//   QString lote = montaLoteDoMDFe(adaptador, esquemas + "1.00\\Mapping.txt", d);
//
// Field names are those of the mapping section "XMLENVIO" the sending screen uses.
// Statements: manifests/mdfe/ConsultasDoMDFe.h.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace cv::data { class ClientDataSet; class ProviderConnection; }
namespace cv::shell { struct TConfig; }
namespace cv::fiscal::mdfe { class TfdMDFeDatasetX; }

namespace cv::manifests::mdfe {

// Everything the content reads, as read: texts untrimmed, masks kept ("99.999.99" IBGE codes,
// formatted documents); the content trims and cleans.
struct DadosDoMDFe {
    // --- the session record (emitter)
    QString Uf, Ambiente, CnpjFilial, Inscricao, NomeFantasia, RazaoSocial, Filial;
    QString TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Cep, Fone, EMail;
    // --- the trip row of the sending search
    QString FilialDaViagem, NumeroDaViagem;
    QString CodigoIBGE;                 // the trip branch's city, "99.999.99"
    QString Placa, SegundaPlaca;
    QString Motorista, NomeDoMotorista;
    QString Proprietario, NomeDoProprietario, IEProprietario, UfProprietario;
    QString SegundoProprietario, NomeSegundoProprietario, IESegundoProprietario, UfSegundoProprietario;
    QString UfVeiculo, UfVeiculoReboque;
    double CapacidadeEmKg = 0, CapacidadeEmKgReb = 0;
    QString Lacre;
    // --- the manifest row
    QString Manifesto;                  // 8 digits as stored
    QString UfDestino, CidadeDestino, IBGEDestino;
    // --- read for the manifest
    QStringList Percurso;               // FilialPercursoMDFe.UfPercurso in Ordem
    QStringList ChavesCTe;              // Conhecimento.DACTE of each bill of the manifest
    int QuantidadeDeCTe = 0;            // the manifest's bill rows
    double ValorDaNota = 0, Peso = 0;   // TotalGeral sums
    QStringList Observacoes;            // the trip's observation lines in Linha order
    QDateTime DataDoServidor;           // kept when the screen opened
};

struct OperacaoMDFe {
    enum class Tipo { IncluirGrupo, DefinirCampo, SalvarGrupo };
    Tipo tipo = Tipo::DefinirCampo;
    QString nome;                       // group or field name
    QString valor;                      // DefinirCampo only
    bool operator==(const OperacaoMDFe &) const = default;
};

// The record from the selected rows: `viagem` positioned on the search row (trip, vehicle and
// owner columns of consulta::EnvioMDFe), `manifesto` on the manifest row (Manifesto,
// UfDestino, CidadeDestino, IBGEDestino); the route states, CT-e keys, bill count, totals
// and observation lines are read through `licenca` (DataSetProvider_Geral). Raises what the
// dataset raises when a read fails.
DadosDoMDFe leDadosDoMDFe(data::ProviderConnection *licenca, const data::ClientDataSet &viagem,
                          const data::ClientDataSet &manifesto, const shell::TConfig &config,
                          const QDateTime &dataDoServidor);

// The access key the document gets: cUF + AAMM of dhEmi + CNPJ + "58" + series + nMDF + tpEmis
// + cMDF + check digit (the fiscal components' key routine).
QString chaveDoMDFe(const DadosDoMDFe &d);

// The ordered adapter operations between IncluirDocumento and SalvarDocumento.
std::vector<OperacaoMDFe> conteudoDoMDFe(const DadosDoMDFe &d);

// Runs `ops` on an adapter whose document is open.
void aplicaNoAdaptador(fiscal::mdfe::TfdMDFeDatasetX &ds, const std::vector<OperacaoMDFe> &ops);

// The whole build of the sending screen: mapping + "XMLENVIO", CarregarConfiguracao,
// PrepararLote, Versao "1.00", IdLote = the manifest number, IncluirDocumento, the content,
// SalvarDocumento; returns ObterLoteXml. Raises the adapter's exceptions (a required field
// left empty names it).
QString montaLoteDoMDFe(fiscal::mdfe::TfdMDFeDatasetX &ds, const QString &mappingFileName, const DadosDoMDFe &d);

} // namespace cv::manifests::mdfe
