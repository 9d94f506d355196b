#pragma once
// The payables entry screen's named statements, in the common dialect of both engines; dates and
// typed texts travel as parameters.

namespace cv::finance::lancamento::consultas {

// The types a clerk may enter: the system's own types are left out ("RECIBO" only where the
// installation enters receipts by hand).
inline constexpr auto TiposDeConta =
    "Select TipoDeConta, AutoNumeracaoDoc from CONTAPAGARTIPODECONTA where TipoDeConta not in "
    "('CONTRATO DE FRETE', 'AVARIA', 'RECIBO DE COMISSAO', 'RPA', 'RECIBO') order by TipoDeConta";
inline constexpr auto TiposDeContaComRecibo =
    "Select TipoDeConta, AutoNumeracaoDoc from CONTAPAGARTIPODECONTA where TipoDeConta not in "
    "('CONTRATO DE FRETE', 'AVARIA', 'RECIBO DE COMISSAO', 'RPA') order by TipoDeConta";
inline constexpr auto Filiais = "Select Filial, Sigla from FILIAL where Filial<>'FR' order by Filial";

// "Localizar": the six forms. The like-form's text is escaped by the caller.
inline constexpr auto PorDocumentoIdentico =
    "Select * from ContaPagar  where (FilialLancamento=:FilialLancamento) and (Chave = :Chave) and "
    "(DataDaCompra >=:Inicio and DataDaCompra <=:Fim) ";
inline constexpr auto PorDocumentoContendo =
    "Select * from ContaPagar  where (FilialLancamento=:FilialLancamento) and (Chave Like :Chave ESCAPE '\\') and "
    "(DataDaCompra >=:Inicio and DataDaCompra <=:Fim) ";
inline constexpr auto PorDocumentoIdenticoSemPeriodo =
    "Select * from ContaPagar  where (FilialLancamento=:FilialLancamento) and (Chave = :Chave) ";
inline constexpr auto PorDocumentoContendoSemPeriodo =
    "Select * from ContaPagar  where (FilialLancamento=:FilialLancamento) and (Chave Like :Chave ESCAPE '\\') ";
inline constexpr auto PorFornecedor =
    "Select * from ContaPagar where (FilialLancamento=:FilialLancamento) and (Fornecedor=:Fornecedor) and "
    "(DataDaCompra >=:Inicio and DataDaCompra <=:Fim) ";
inline constexpr auto PorFornecedorSemPeriodo =
    "Select * from ContaPagar where (FilialLancamento=:FilialLancamento) and (Fornecedor=:Fornecedor) ";
inline constexpr auto PorConta =
    "Select * from ContaPagar where (FilialLancamento=:FilialLancamento) and (DataDaCompra >=:Inicio and "
    "DataDaCompra <=:Fim) and Conta=:Conta";
inline constexpr auto PorContaSemPeriodo = "Select * from ContaPagar where FilialLancamento=:FilialLancamento and Conta=:Conta";

// Names read back for the current payable.
inline constexpr auto NomeDoFornecedor = "Select RazaoSocial From CLIENTE where Cnpj=:P0";
inline constexpr auto FornecedorDaPesquisa = "Select Cnpj, RazaoSocial From CLIENTE where Cnpj=:P0";
inline constexpr auto NomeDaConta = "Select Id, Conta, ContaReduzida, Descricao From PLANODECONTAS where Id=:P0";
inline constexpr auto NomeDoCentro = "Select Id, Conta, ContaReduzida, Descricao From CentroDeCusto where Id=:P0";
inline constexpr auto RateioDaLista =
    "Select CPCC.Conta, CC.Id,CC.Descricao,CC.ContaReduzida from ContaPagarCentroDeCusto CPCC left join CentroDeCusto CC on "
    "(CPCC.CentroDeCusto=CC.Id) where FilialLancamento=:FilialLancamento and Controle=:Controle ";

// The supplier's usual accounts and cost centres.
inline constexpr auto ContasDoFornecedor =
    "Select CPC.*,PC.Descricao,PC.Tipo from ClientePlanoDeContas CPC left join Cliente C on (CPC.Cnpj=C.Cnpj) left join "
    "PlanoDeContas PC on (CPC.IdPlanoDeContas=PC.Id) where CPC.Cnpj=:Cnpj";
inline constexpr auto CentrosDoFornecedor =
    "Select CCC.*,PC.Descricao from ClienteCentroDeCusto CCC left join Cliente C on (CCC.Cnpj=C.Cnpj) left join "
    "CentroDeCusto PC on (CCC.IdCentroDeCusto=PC.Id)  where CCC.Cnpj=:Cnpj";

// The same document already entered for the supplier.
inline constexpr auto DocumentosRepetidos =
    "Select Count(*) from ContaPagar where TipoDeConta=:TipoDeConta and Chave=:Chave and Fornecedor=:Fornecedor";
inline constexpr auto ContasDoDocumento =
    "Select * from ContaPagar where TipoDeConta=:TipoDeConta and Chave=:Chave and Fornecedor=:Fornecedor ";

// The payment commitment's three reads.
inline constexpr auto CompromissoConta = "Select * From ContaPagar where FilialLancamento=:P0 and Controle=:P1";
inline constexpr auto CompromissoDuplicatas =
    "Select * From ContaPagarDuplicata where FilialLancamento=:P0 and Controle=:P1 order by Ordem";
inline constexpr auto CompromissoObservacoes =
    "Select * From ContaPagarObservacao where FilialLancamento=:P0 and Controle=:P1 order by Linha";

// The renumbering of a type's documents, on the server.
inline constexpr auto ContasDoTipo =
    "Select FilialLancamento, Controle, Chave, Filial from ContaPagar where TipoDeConta=:TipoDeConta order by DataDaCompra, "
    "FilialLancamento, Controle";
inline constexpr auto NovoDocumento =
    "UpDate ContaPagar set Chave=:Chave where FilialLancamento=:FilialLancamento and Controle=:Controle";

} // namespace cv::finance::lancamento::consultas
