#pragma once
// The EDI screens' named SQL, each prepared by a test on SQLite and PostgreSQL.
namespace cv::edi::consulta {

// The EDI client register's consult list: only clients of the party register with a known series.
inline constexpr char ClientesEdi[] =
    "Select OcoCli.SerieDaOcorrencia, OcoCli.Cnpj, Oco.Descricao, Cli.RazaoSocial From OCORRENCIACLIENTE OcoCli, OCORRENCIASERIE Oco, "
    "Cliente Cli where OcoCli.SerieDaOcorrencia=Oco.SerieDaOcorrencia and OcoCli.Cnpj=Cli.Cnpj";
inline constexpr char RegistrosDoCliente[] = "Select * From OCORRENCIACLIENTE";
inline constexpr char Series[] = "Select * From OCORRENCIASERIE";
inline constexpr char RazaoSocial[] = "Select RazaoSocial From CLIENTE where Cnpj=:P0";
// The file tree of DataSetProvider_Edi (an empty key: no file).
inline constexpr char ArquivoEdi[] = "Select * From EDIARQUIVO where Chave=:P0";
// The imports of a day.
inline constexpr char ArquivosDoDia[] = "Select * From EDIARQUIVO where DataImportacao=:P0 order by Chave";
// A party record's list still to correct, %1 its table (EDINOTFIS30AREG311 ... 317).
inline constexpr char RegistrosPendentes[] = "Select * From %1 where Chave=:P0 and SituacaoDoRegistro=:P1";
// The recipients of a file with the bill each made.
inline constexpr char DestinatariosDoArquivo[] =
    "Select Chave, Sequencia000, Sequencia310, Sequencia311, Sequencia312, C02RazaoSocial, C03Cnpj, C07Cidade, C10Estado, "
    "SituacaoDoRegistro, ControleGerado From EDINOTFIS30AREG312 where Chave=:P0 order by Sequencia000, Sequencia310, Sequencia311, "
    "Sequencia312";
// The collection place a generation proposes: the session branch's city.
inline constexpr char CidadeDaFilial[] = "Select Cidade, Uf From FILIAL where Filial=:P0";

}  // namespace cv::edi::consulta
